/*
 * Turns a request into a GET address or a POST form and gives it to a pooled item, which does the
 * transfer and calls back. An item is free while its isDone is true; its own Request clears the
 * flag at once, so two requests in a row never share one.
 */
#include "game/cash/services/HttpHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/core/World.h"
#include "game/cash/services/HttpHelperItem.h"

namespace game {

std::vector<engine::Ref<HttpHelperItem>> HttpHelper::poolItemList;
double HttpHelper::timeoutSeconds = 20.0;

namespace {

std::string escape(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // The unsigned type keeps bytes above 127 from turning negative, which isalnum and the table
  // lookup could not take. A space becomes %20, and a two-byte UTF-8 letter becomes two escapes.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string valueText(const HttpHelper::Value& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  const auto& b = std::get<HttpHelper::Bytes>(v);
  return std::string(b.begin(), b.end());
}

engine::HttpForm createPostData(const HttpHelper::Fields& fields) {
  engine::HttpForm form;
  for (const auto& [key, value] : fields) {
    if (std::holds_alternative<HttpHelper::Bytes>(value))
      form.addBinary(key, valueText(value));
    else
      form.addField(key, std::get<std::string>(value));
  }
  return form;
}

}  // namespace

std::string HttpHelper::CreateGetData(const std::string& url, const Fields& fields) {
  std::string query;
  // Each field leaves a trailing "&" that is stripped afterwards. A value's own "&" is already %26
  // by then, so the stripping cannot eat data.
  for (const auto& [key, value] : fields) query += escape(key) + "=" + escape(valueText(value)) + "&";
  while (!query.empty() && query.back() == '&') query.pop_back();
  return url + (url.find('?') == std::string::npos ? "?" : "&") + query;
}

HttpHelperItem* HttpHelper::GetOrCreateItem() {
  // Items go with the engine that made them (tests start one engine after another).
  std::erase_if(poolItemList, [](const engine::Ref<HttpHelperItem>& r) { return !r; });
  // Dead references must be gone before this loop, since it dereferences each entry.
  for (auto& item : poolItemList)
    if (item->isDone) return item.get();
  auto* go = engine::GameObject::create("HttpHelperItem");
  engine::dontDestroyOnLoad(go);
  auto* item = go->addComponent<HttpHelperItem>();
  poolItemList.emplace_back(item);
  return item;
}

void HttpHelper::Request(const std::string& url, const std::string& method, const Fields& fields, Callback callback,
                         const std::string& responseType) {
  HttpHelperItem* item = GetOrCreateItem();
  // The match is exact and case-sensitive; any method text other than "get" is sent as a POST.
  if (method == MethodTypeInfo::GET)
    item->Request(CreateGetData(url, fields), std::nullopt, std::move(callback), responseType);
  else
    item->Request(url, createPostData(fields), std::move(callback), responseType);
}

}  // namespace game
