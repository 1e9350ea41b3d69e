#pragma once

namespace synth {

class ClipTable;

// Each group adds its rows to the table; a new clip is one more row in its group.
void addBoardClips(ClipTable& t);
void addBoosterClips(ClipTable& t);
void addInterfaceClips(ClipTable& t);
void addJingleClips(ClipTable& t);
void addMusicClips(ClipTable& t);

}  // namespace synth
