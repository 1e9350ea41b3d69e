#pragma once
#include <string>

namespace game {

// A share to the chat app: a text, or a web page with a title, a description and a thumbnail.
class WechatShareMessage {
 public:
  enum class ShareType { text = 0, webPage = 1 };
  enum class ShareScene { session = 0, timeline = 1, favorite = 2, specified = 3 };

  ShareType _type = ShareType::text;
  int _sceneCode = -1;
  bool _bText = false;
  std::string _content, _title, _description, _thumbDataPath, _webpageUrl;

  WechatShareMessage(int scene, std::string content)
      : _type(ShareType::text), _sceneCode(SceneCode(scene)), _bText(true), _content(std::move(content)) {}
  WechatShareMessage(ShareType type, int scene, std::string url, std::string title, std::string description,
                     std::string thumbPath)
      : _type(type),
        _sceneCode(SceneCode(scene)),
        _title(std::move(title)),
        _description(std::move(description)),
        _thumbDataPath(std::move(thumbPath)),
        _webpageUrl(std::move(url)) {}
  // The scenes 0 to 3 are codes of their own; anything else is -1.
  static int SceneCode(int scene) { return scene >= 0 && scene <= 3 ? scene : -1; }
  int GetShareTypeCode() const {
    switch (_type) {
      case ShareType::text: return 1;
      case ShareType::webPage: return 2;
    }
    return -1;
  }
};

}  // namespace game
