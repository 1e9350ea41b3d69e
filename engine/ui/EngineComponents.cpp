/*
 * Registers the names under which templates can create and set up the engine's components.
 * Converters and enumerations turn template text into typed values, records describe structs
 * filled field by field, and types tie field names to setters, data members or signals. The work
 * is split into groups by area, which registerEngineComponents() runs one after another, starting
 * with the value converters. The groups share no state of their own; what they produce goes into
 * ComponentRegistry. The strings are what templates must spell, so renaming one changes the
 * template format even if the C++ name stays.
 */
#include "engine/ui/EngineComponents.h"

#include "engine/input/BoxCollider2D.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {
// A canvas scaler's reference resolution as a template writes it: "width,height", neither below the minimum.
struct ReferenceResolution {
  // A type of its own, so that the minimum check applies to this one field while other two-number
  // fields keep the ordinary conversion. It only carries the value from the converter to the
  // scaler's field, which unwraps size.
  Vec2 size;
};

// Converters return true once out is filled. The ones that can refuse a text put a message in err,
// quoting the text, and return false with out untouched.
void registerValues() {
  ComponentRegistry::valueType<ReferenceResolution>([](const std::string& text, ReferenceResolution& out, std::string& err) {
    auto v = TemplateText::toVec2(text);
    if (!v) {
      err = "a reference resolution is \"width,height\", not '" + text + "'";
      return false;
    }
    const float least = CanvasScaler::kMinReferenceSide;
    // Both sides must reach the minimum: 160,160 passes and 800,159 does not. Writing it as a
    // negated "at least" also refuses NaN, for which a plain "below" test would be false.
    if (!(v->x >= least && v->y >= least)) {
      // The cast to int makes the message say 160; std::to_string on the float would give
      // 160.000000.
      err = "a reference resolution of " + text + " is below " + std::to_string(static_cast<int>(least)) + "," +
            std::to_string(static_cast<int>(least)) + " pixels";
      return false;
    }
    out.size = *v;
    return true;
  });
  // Numbers are placed by position, so RectOffset's members must keep the order named in the
  // message: "4,8,2,6" means left 4, right 8, top 2, bottom 6. There is no shorthand; one number
  // for all four sides is refused.
  ComponentRegistry::valueType<RectOffset>([](const std::string& text, RectOffset& out, std::string& err) {
    auto v = TemplateText::toFloats(text);
    if (!v || v->size() != 4) {
      err = "padding is \"left,right,top,bottom\", not '" + text + "'";
      return false;
    }
    out = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
    return true;
  });
  // Takes a corner and a size, not two corners: "10,20,100,50" reaches from 10 to 110 across and
  // from 20 to 70 along y. As with padding, three or five numbers are refused.
  ComponentRegistry::valueType<Rect>([](const std::string& text, Rect& out, std::string& err) {
    auto v = TemplateText::toFloats(text);
    if (!v || v->size() != 4) {
      err = "a rectangle is \"x,y,width,height\", not '" + text + "'";
      return false;
    }
    out = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
    return true;
  });
  // A sprite missing from the art still loads (as the logged magenta placeholder): gaps show on screen.
  ComponentRegistry::valueType<std::shared_ptr<Sprite>>(
      [](const std::string& text, std::shared_ptr<Sprite>& out, std::string&) {
        // Trimmed first, so a text of blanks counts as empty and means no sprite. That case skips
        // the load, and a field can be cleared on purpose without getting the placeholder.
        std::string_view name = TemplateText::trim(text);
        out = name.empty() ? nullptr : Sprites::load(name);
        return true;
      });
  ComponentRegistry::valueType<std::shared_ptr<Texture>>(
      [](const std::string& text, std::shared_ptr<Texture>& out, std::string&) {
        // Follows the sprite converter: blank text means no texture, and anything else is handed
        // to the cache by its trimmed name. It returns true whatever the load gives, so it never
        // reports a conversion error itself.
        std::string_view name = TemplateText::trim(text);
        out = name.empty() ? nullptr : TextureCache::load(name);
        return true;
      });
  // The vertical part of a name comes first, then the horizontal: "UpperRight" is listed,
  // "RightUpper" is not. The middle row is called Middle and the middle column Center, so the
  // centre point is "MiddleCenter".
  ComponentRegistry::enumeration<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                              {"UpperCenter", TextAnchor::UpperCenter},
                                              {"UpperRight", TextAnchor::UpperRight},
                                              {"MiddleLeft", TextAnchor::MiddleLeft},
                                              {"MiddleCenter", TextAnchor::MiddleCenter},
                                              {"MiddleRight", TextAnchor::MiddleRight},
                                              {"LowerLeft", TextAnchor::LowerLeft},
                                              {"LowerCenter", TextAnchor::LowerCenter},
                                              {"LowerRight", TextAnchor::LowerRight}});
}

// RectTransform names Transform as its base, so a template can give it the local position, angles
// and scale as well as its anchors. The base is registered first, as Graphic and Selectable are in
// their groups; keep that order when adding derived types.
void registerTransforms() {
  ComponentRegistry::type<Transform>("Transform")
      .field("localPosition", &Transform::setLocalPosition)
      .field("localEulerAngles", &Transform::setLocalEulerAngles)
      .field("localScale", &Transform::setLocalScale);
  ComponentRegistry::type<RectTransform>("RectTransform")
      .base<Transform>()
      .field("anchorMin", &RectTransform::setAnchorMin)
      .field("anchorMax", &RectTransform::setAnchorMax)
      .field("pivot", &RectTransform::setPivot)
      .field("sizeDelta", &RectTransform::setSizeDelta)
      .field("anchoredPosition", &RectTransform::setAnchoredPosition);
}

void registerDrawing() {
  // Names are spelled out because C++ does not supply enumerator names at run time here. A new
  // enumerator has to be added to its list before a template can use it; the compiler does not
  // point out a forgotten one.
  ComponentRegistry::enumeration<CameraClearFlags>({{"SolidColor", CameraClearFlags::SolidColor},
                                                    {"Depth", CameraClearFlags::Depth},
                                                    {"Nothing", CameraClearFlags::Nothing}});
  ComponentRegistry::type<Camera>("Camera")
      .field("orthographicSize", &Camera::setOrthographicSize)
      .field("depth", &Camera::setDepth)
      .field("rect", &Camera::setRect)
      .field("clearFlags", &Camera::setClearFlags)
      .field("backgroundColor", &Camera::setBackgroundColor)
      .field("cullingMask", &Camera::setCullingMask);
  ComponentRegistry::enumeration<SpriteDrawMode>({{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}});
  // The sprite field goes through a lambda, so its value type is written out instead of being
  // taken from a setter's signature. The sorting fields use setters of Drawable directly; Drawable
  // is not registered as a base here, so Canvas lists the same two again.
  ComponentRegistry::type<SpriteRenderer>("SpriteRenderer")
      .field<std::shared_ptr<Sprite>>("sprite", [](SpriteRenderer& r, std::shared_ptr<Sprite> s) { r.setSprite(std::move(s)); })
      .field("color", &SpriteRenderer::setColor)
      .field("flipX", &SpriteRenderer::setFlipX)
      .field("flipY", &SpriteRenderer::setFlipY)
      .field("drawMode", &SpriteRenderer::setDrawMode)
      .field("size", &SpriteRenderer::setSize)
      .field("sortingLayerName", &Drawable::setSortingLayerName)
      .field("sortingOrder", &Drawable::setSortingOrder);
  // Both colliders take offset from the setter of their common class and differ only in shape:
  // size for the box, radius for the circle. Collider2D itself gets no name here, so a further
  // collider type has to list offset again.
  ComponentRegistry::type<BoxCollider2D>("BoxCollider2D")
      .field("offset", &Collider2D::setOffset)
      .field("size", &BoxCollider2D::setSize);
  ComponentRegistry::type<CircleCollider2D>("CircleCollider2D")
      .field("offset", &Collider2D::setOffset)
      .field("radius", &CircleCollider2D::setRadius);
}

void registerCanvas() {
  ComponentRegistry::enumeration<Canvas::RenderMode>({{"ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay},
                                                      {"ScreenSpaceCamera", Canvas::RenderMode::ScreenSpaceCamera},
                                                      {"WorldSpace", Canvas::RenderMode::WorldSpace}});
  // overrideSorting also matters to CanvasWalk, which skips a nested canvas that has it set.
  // scaleFactor is the canvas's own value; a CanvasScaler sets that same factor from the screen
  // size.
  ComponentRegistry::type<Canvas>("Canvas")
      .field("renderMode", &Canvas::setRenderMode)
      .field("worldCamera", &Canvas::setWorldCamera)
      .field("planeDistance", &Canvas::setPlaneDistance)
      .field("overrideSorting", &Canvas::setOverrideSorting)
      .field("sortingLayerName", &Drawable::setSortingLayerName)
      .field("sortingOrder", &Drawable::setSortingOrder)
      .field("scaleFactor", &Canvas::setScaleFactor);
  ComponentRegistry::enumeration<CanvasScaler::ScaleMode>(
      {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
       {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
  // For a 1600 by 600 screen and an 800 by 600 reference the ratios are 2 and 1. Expand gives 1,
  // Shrink gives 2, and MatchWidthOrHeight at 0.5 gives the square root of 2, about 1.41.
  ComponentRegistry::enumeration<CanvasScaler::ScreenMatchMode>(
      {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
       {"Expand", CanvasScaler::ScreenMatchMode::Expand},
       {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
  // The minimum resolution is enforced on this path only; setReferenceResolution() itself takes
  // any size. The other setters guard their own values: a match of 1.5 becomes 1, and a
  // scaleFactor of 0 or less keeps the earlier one, which is 1 in a new scaler. scaleFactor counts
  // in ConstantPixelSize mode, the resolution and match fields in the other.
  ComponentRegistry::type<CanvasScaler>("CanvasScaler")
      .field("uiScaleMode", &CanvasScaler::setUiScaleMode)
      .field<ReferenceResolution>("referenceResolution",
                                  [](CanvasScaler& c, ReferenceResolution r) { c.setReferenceResolution(r.size); })
      .field("screenMatchMode", &CanvasScaler::setScreenMatchMode)
      .field("matchWidthOrHeight", &CanvasScaler::setMatchWidthOrHeight)
      .field("scaleFactor", &CanvasScaler::setScaleFactor);
  // A group with no fields written has no effect of its own: alpha 1, interactable, blocking
  // raycasts and still subject to its parents. The alpha setter clamps, so a template's 1.5
  // becomes 1 and -1 becomes 0.
  ComponentRegistry::type<CanvasGroup>("CanvasGroup")
      .field("alpha", &CanvasGroup::setAlpha)
      .field("interactable", &CanvasGroup::setInteractable)
      .field("blocksRaycasts", &CanvasGroup::setBlocksRaycasts)
      .field("ignoreParentGroups", &CanvasGroup::setIgnoreParentGroups);
  ComponentRegistry::type<Mask>("Mask").field("showMaskGraphic", &Mask::setShowMaskGraphic);
  // Has no fields to set: being present and enabled is enough for CanvasWalk to clip the object's
  // children to its rectangle.
  ComponentRegistry::type<RectMask2D>("RectMask2D");
}

void registerGraphics() {
  // Image, RawImage and Text get color and raycastTarget from this entry through base<Graphic>().
  // A new kind of graphic should name the same base instead of listing them again.
  ComponentRegistry::type<Graphic>("Graphic")
      .field("color", &Graphic::setColor)
      .field("raycastTarget", &Graphic::setRaycastTarget);
  ComponentRegistry::enumeration<Image::Type>(
      {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}});
  ComponentRegistry::enumeration<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                                              {"Vertical", FillMethod::Vertical},
                                              {"Radial90", FillMethod::Radial90},
                                              {"Radial180", FillMethod::Radial180},
                                              {"Radial360", FillMethod::Radial360}});
  // A sprite is written by name and goes through the sprite converter, so blank text clears it and
  // a missing one shows the placeholder. The fields from type to preserveAspect belong to Image
  // alone and are not offered on RawImage.
  ComponentRegistry::type<Image>("Image")
      .base<Graphic>()
      .field("sprite", &Image::setSprite)
      .field("type", &Image::setType)
      .field("fillMethod", &Image::setFillMethod)
      .field("fillOrigin", &Image::setFillOrigin)
      .field("fillAmount", &Image::setFillAmount)
      .field("fillClockwise", &Image::setFillClockwise)
      .field("fillCenter", &Image::setFillCenter)
      .field("preserveAspect", &Image::setPreserveAspect)
      .field("grey", &Image::setGrey);
  ComponentRegistry::type<RawImage>("RawImage")
      .base<Graphic>()
      .field("texture", &RawImage::setTexture)
      .field("uvRect", &RawImage::setUvRect);
  // The two wrap modes are separate types that share the name "Overflow", so each needs its own
  // list. Horizontally the alternative is "Wrap", vertically it is "Truncate", and neither name is
  // listed for the other direction.
  ComponentRegistry::enumeration<Text::HorizontalWrapMode>(
      {{"Wrap", Text::HorizontalWrapMode::Wrap}, {"Overflow", Text::HorizontalWrapMode::Overflow}});
  ComponentRegistry::enumeration<Text::VerticalWrapMode>(
      {{"Truncate", Text::VerticalWrapMode::Truncate}, {"Overflow", Text::VerticalWrapMode::Overflow}});
  ComponentRegistry::type<Text>("Text")
      .base<Graphic>()
      .field("text", &Text::setText)
      .field("fontSize", &Text::setFontSize)
      .field("alignment", &Text::setAlignment)
      .field("lineSpacing", &Text::setLineSpacing)
      .field("supportRichText", &Text::setSupportRichText)
      .field("horizontalOverflow", &Text::setHorizontalOverflow)
      .field("verticalOverflow", &Text::setVerticalOverflow)
      .field("outline", &Text::setOutline)
      .field("outlineColor", &Text::setOutlineColor)
      .field("outlineWidth", &Text::setOutlineWidth);
}

void registerSelectables() {
  // A record ties names to data members, not setters, because ColorBlock is a plain value.
  // Selectable takes the whole block at once through setColors, which is why the single colours
  // are not fields of Selectable.
  ComponentRegistry::record<ColorBlock>("ColorBlock")
      .field("normalColor", &ColorBlock::normalColor)
      .field("highlightedColor", &ColorBlock::highlightedColor)
      .field("pressedColor", &ColorBlock::pressedColor)
      .field("disabledColor", &ColorBlock::disabledColor)
      .field("colorMultiplier", &ColorBlock::colorMultiplier);
  ComponentRegistry::record<SpriteState>("SpriteState")
      .field("highlightedSprite", &SpriteState::highlightedSprite)
      .field("pressedSprite", &SpriteState::pressedSprite)
      .field("disabledSprite", &SpriteState::disabledSprite);
  ComponentRegistry::enumeration<Selectable::Transition>({{"None", Selectable::Transition::None},
                                                          {"ColorTint", Selectable::Transition::ColorTint},
                                                          {"SpriteSwap", Selectable::Transition::SpriteSwap}});
  // Button, Toggle, Slider, InputField and Dropdown build on this entry, so a field added or
  // renamed here changes the template format of those five as well.
  ComponentRegistry::type<Selectable>("Selectable")
      .field("interactable", &Selectable::setInteractable)
      .field("transition", &Selectable::setTransition)
      .field("colors", &Selectable::setColors)
      .field("spriteState", &Selectable::setSpriteState)
      .field("targetGraphic", &Selectable::setTargetGraphic);
  // onClick is the signal member itself, with no setter in between. The other signals below, such
  // as onValueChanged, are registered the same way.
  ComponentRegistry::type<Button>("Button").base<Selectable>().field("onClick", &Button::onClick);
  ComponentRegistry::type<ToggleGroup>("ToggleGroup").field("allowSwitchOff", &ToggleGroup::setAllowSwitchOff);
  // isOn uses the silent setter, so giving a toggle its starting state does not look like a change
  // made by the player. Slider's value, InputField's text and Dropdown's value do the same; keep
  // to the silent setter for starting values.
  ComponentRegistry::type<Toggle>("Toggle")
      .base<Selectable>()
      .field("graphic", &Toggle::setGraphic)
      .field("group", &Toggle::setGroup)
      .field("isOn", &Toggle::setIsOnWithoutNotify)
      .field("onValueChanged", &Toggle::onValueChanged);
  ComponentRegistry::enumeration<Slider::Direction>({{"LeftToRight", Slider::Direction::LeftToRight},
                                                     {"RightToLeft", Slider::Direction::RightToLeft},
                                                     {"BottomToTop", Slider::Direction::BottomToTop},
                                                     {"TopToBottom", Slider::Direction::TopToBottom}});
  ComponentRegistry::type<Slider>("Slider")
      .base<Selectable>()
      .field("fillRect", &Slider::setFillRect)
      .field("handleRect", &Slider::setHandleRect)
      .field("direction", &Slider::setDirection)
      .field("minValue", &Slider::setMinValue)
      .field("maxValue", &Slider::setMaxValue)
      .field("wholeNumbers", &Slider::setWholeNumbers)
      .field("value", &Slider::setValueWithoutNotify)
      .field("onValueChanged", &Slider::onValueChanged);
  ComponentRegistry::enumeration<InputField::ContentType>({{"Standard", InputField::ContentType::Standard},
                                                           {"IntegerNumber", InputField::ContentType::IntegerNumber},
                                                           {"DecimalNumber", InputField::ContentType::DecimalNumber},
                                                           {"Alphanumeric", InputField::ContentType::Alphanumeric},
                                                           {"Name", InputField::ContentType::Name},
                                                           {"EmailAddress", InputField::ContentType::EmailAddress},
                                                           {"Password", InputField::ContentType::Password},
                                                           {"Pin", InputField::ContentType::Pin}});
  ComponentRegistry::enumeration<InputField::LineType>({{"SingleLine", InputField::LineType::SingleLine},
                                                        {"MultiLineSubmit", InputField::LineType::MultiLineSubmit},
                                                        {"MultiLineNewline", InputField::LineType::MultiLineNewline}});
  ComponentRegistry::type<InputField>("InputField")
      .base<Selectable>()
      .field("textComponent", &InputField::setTextComponent)
      .field("placeholder", &InputField::setPlaceholder)
      .field("characterLimit", &InputField::setCharacterLimit)
      .field("contentType", &InputField::setContentType)
      .field("lineType", &InputField::setLineType)
      .field("readOnly", &InputField::setReadOnly)
      .field("text", &InputField::setTextWithoutNotify)
      .field("onValueChanged", &InputField::onValueChanged)
      .field("onEndEdit", &InputField::onEndEdit);
  // An option without an image is normal: the pointer stays null, and the dropdown then switches
  // off the caption image and the item's image instead of showing an empty one.
  ComponentRegistry::record<Dropdown::OptionData>("OptionData")
      .field("text", &Dropdown::OptionData::text)
      .field("image", &Dropdown::OptionData::image);
  // The value setter clamps to the options present when it runs: 2 stays 2 once three options are
  // set, but becomes 0 while there are none. Options therefore have to arrive before value.
  // itemText and itemImage must refer to objects within the template's toggle item, or the list is
  // built without filling them in.
  ComponentRegistry::type<Dropdown>("Dropdown")
      .base<Selectable>()
      .field("template", &Dropdown::setTemplate)
      .field("captionText", &Dropdown::setCaptionText)
      .field("captionImage", &Dropdown::setCaptionImage)
      .field("itemText", &Dropdown::setItemText)
      .field("itemImage", &Dropdown::setItemImage)
      .field<std::vector<Dropdown::OptionData>>("options",
                                                [](Dropdown& d, std::vector<Dropdown::OptionData> o) { d.setOptions(std::move(o)); })
      .field("value", &Dropdown::setValueWithoutNotify)
      .field("onValueChanged", &Dropdown::onValueChanged);
}

void registerScrollingAndEvents() {
  ComponentRegistry::enumeration<ScrollRect::MovementType>({{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                                            {"Elastic", ScrollRect::MovementType::Elastic},
                                                            {"Clamped", ScrollRect::MovementType::Clamped}});
  // Registered without a base, so the Selectable fields such as interactable and colors are not
  // available on a scroll view.
  ComponentRegistry::type<ScrollRect>("ScrollRect")
      .field("content", &ScrollRect::setContent)
      .field("viewport", &ScrollRect::setViewport)
      .field("horizontal", &ScrollRect::setHorizontal)
      .field("vertical", &ScrollRect::setVertical)
      .field("movementType", &ScrollRect::setMovementType)
      .field("elasticity", &ScrollRect::setElasticity)
      .field("inertia", &ScrollRect::setInertia)
      .field("decelerationRate", &ScrollRect::setDecelerationRate)
      .field("scrollSensitivity", &ScrollRect::setScrollSensitivity)
      .field("onValueChanged", &ScrollRect::onValueChanged);
  ComponentRegistry::enumeration<EventTriggerType>({{"PointerEnter", EventTriggerType::PointerEnter},
                                                    {"PointerExit", EventTriggerType::PointerExit},
                                                    {"PointerDown", EventTriggerType::PointerDown},
                                                    {"PointerUp", EventTriggerType::PointerUp},
                                                    {"PointerClick", EventTriggerType::PointerClick},
                                                    {"Drag", EventTriggerType::Drag},
                                                    {"Scroll", EventTriggerType::Scroll},
                                                    {"Select", EventTriggerType::Select},
                                                    {"Deselect", EventTriggerType::Deselect},
                                                    {"InitializePotentialDrag", EventTriggerType::InitializePotentialDrag},
                                                    {"BeginDrag", EventTriggerType::BeginDrag},
                                                    {"EndDrag", EventTriggerType::EndDrag}});
  // Pairs one event type with what it calls. The registered name is "EventTriggerEntry", longer
  // than the nested C++ name, since Entry alone would say little in a registry shared by many
  // types.
  ComponentRegistry::record<EventTrigger::Entry>("EventTriggerEntry")
      .field("eventID", &EventTrigger::Entry::eventID)
      .field("callback", &EventTrigger::Entry::callback);
  // The triggers member is exposed directly, so its entries, each with its own eventID, are the
  // component's only template field.
  ComponentRegistry::type<EventTrigger>("EventTrigger").field("triggers", &EventTrigger::triggers);
}

void registerLayout() {
  // Minimum, preferred and flexible sizes are given separately for width and height. The first two
  // are the kinds of size that a ContentSizeFitter can request.
  ComponentRegistry::type<LayoutElement>("LayoutElement")
      .field("ignoreLayout", &LayoutElement::setIgnoreLayout)
      .field("minWidth", &LayoutElement::setMinWidth)
      .field("minHeight", &LayoutElement::setMinHeight)
      .field("preferredWidth", &LayoutElement::setPreferredWidth)
      .field("preferredHeight", &LayoutElement::setPreferredHeight)
      .field("flexibleWidth", &LayoutElement::setFlexibleWidth)
      .field("flexibleHeight", &LayoutElement::setFlexibleHeight)
      .field("layoutPriority", &LayoutElement::setLayoutPriority);
  // A generic lambda, because type() is instantiated for a different component in each call below
  // and the builder's type may differ with it. Both row and column layouts thus share one field
  // list; a field meant for only one of them must not be added here.
  auto group = [](auto builder) {
    builder.field("padding", &LayoutGroup::setPadding)
        .field("childAlignment", &LayoutGroup::setChildAlignment)
        .field("spacing", &HorizontalOrVerticalLayoutGroup::setSpacing)
        .field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::setChildForceExpandWidth)
        .field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::setChildForceExpandHeight)
        .field("childControlWidth", &HorizontalOrVerticalLayoutGroup::setChildControlWidth)
        .field("childControlHeight", &HorizontalOrVerticalLayoutGroup::setChildControlHeight);
  };
  group(ComponentRegistry::type<HorizontalLayoutGroup>("HorizontalLayoutGroup"));
  group(ComponentRegistry::type<VerticalLayoutGroup>("VerticalLayoutGroup"));
  // Corner shares some names with TextAnchor but is a different type, so it needs its own list. It
  // has corners only: "UpperCenter" is no valid start corner.
  ComponentRegistry::enumeration<GridLayoutGroup::Corner>({{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                                           {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                                           {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                                           {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
  ComponentRegistry::enumeration<GridLayoutGroup::StartAxis>(
      {{"Horizontal", GridLayoutGroup::StartAxis::Horizontal}, {"Vertical", GridLayoutGroup::StartAxis::Vertical}});
  ComponentRegistry::enumeration<GridLayoutGroup::Constraint>(
      {{"Flexible", GridLayoutGroup::Constraint::Flexible},
       {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
       {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
  // Does not go through the shared lambda: spacing has a setter of the grid's own, and the child
  // expand and control fields are not offered. padding and childAlignment still use the common
  // LayoutGroup setters.
  ComponentRegistry::type<GridLayoutGroup>("GridLayoutGroup")
      .field("padding", &LayoutGroup::setPadding)
      .field("childAlignment", &LayoutGroup::setChildAlignment)
      .field("cellSize", &GridLayoutGroup::setCellSize)
      .field("spacing", &GridLayoutGroup::setSpacing)
      .field("startCorner", &GridLayoutGroup::setStartCorner)
      .field("startAxis", &GridLayoutGroup::setStartAxis)
      .field("constraint", &GridLayoutGroup::setConstraint)
      .field("constraintCount", &GridLayoutGroup::setConstraintCount);
  // With horizontalFit at Unconstrained and verticalFit at PreferredSize, a text keeps its width
  // and takes its height from its content.
  ComponentRegistry::enumeration<ContentSizeFitter::FitMode>(
      {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
       {"MinSize", ContentSizeFitter::FitMode::MinSize},
       {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
  // Each setter requests a layout rebuild if the component already sits on an object with a
  // RectTransform, and otherwise just stores the mode.
  ComponentRegistry::type<ContentSizeFitter>("ContentSizeFitter")
      .field("horizontalFit", &ContentSizeFitter::setHorizontalFit)
      .field("verticalFit", &ContentSizeFitter::setVerticalFit);
}
}  // namespace

// The only function here visible outside, as the groups above are in an unnamed namespace. A new
// group has no effect until it is called from this list, and a converter for a new value type
// belongs in the first call, ahead of the fields that use it.
void registerEngineComponents() {
  registerValues();
  registerTransforms();
  registerDrawing();
  registerCanvas();
  registerGraphics();
  registerSelectables();
  registerScrollingAndEvents();
  registerLayout();
}

}  // namespace engine
