#pragma once
// Base of typed records filled from JSON: a subclass declares its public fields (with their types
// and defaults) in declareFields, and a key of the JSON that names a field fills it, converted to
// the field's type; other keys are ignored, fields without a key keep their values. A field may
// itself hold a record, filled from an object or from JSON text.
//
// A subclass fills itself at the end of its own constructor (the base's constructor cannot see the
// subclass's fields), and passes nothing to a record base that would fill itself:
//   struct Reply : NetPacket {
//     std::string name;
//     explicit Reply(std::string_view text) { byString(text); }
//     void declareFields(Fields& f) override { NetPacket::declareFields(f); f.add("name", name); }
//   };
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

class JsonObject {
 public:
  // A record without fields; a value given here fills nothing, there being no field yet to fill.
  explicit JsonObject(const nlohmann::json& obj = nullptr);
  virtual ~JsonObject() = default;
  JsonObject(const JsonObject&) = default;
  JsonObject& operator=(const JsonObject&) = default;

  // None, an empty text, 0 or false fill nothing; a text is read by byString, anything else by byObject.
  void input(const nlohmann::json& value);
  // Parses the text and fills from it; text that is not JSON is traced ("parse error ") and fills nothing.
  void byString(std::string_view str);
  // Fills the fields named by the object's keys.
  void byObject(const nlohmann::json& obj);
  // The JSON text of the fields.
  std::string toString() const;

  // The fields a record declares, each by name and where it lives.
  class Fields {
   public:
    void add(std::string name, std::int32_t& field) { list_.push_back({std::move(name), &field}); }
    void add(std::string name, double& field) { list_.push_back({std::move(name), &field}); }
    void add(std::string name, bool& field) { list_.push_back({std::move(name), &field}); }
    void add(std::string name, std::string& field) { list_.push_back({std::move(name), &field}); }
    void add(std::string name, nlohmann::json& field) { list_.push_back({std::move(name), &field}); }
    void add(std::string name, JsonObject& field) { list_.push_back({std::move(name), &field}); }

    using Target = std::variant<std::int32_t*, double*, bool*, std::string*, nlohmann::json*, JsonObject*>;
    struct Field {
      std::string name;
      Target target;
    };
    const std::vector<Field>& list() const { return list_; }

   private:
    std::vector<Field> list_;
  };

 protected:
  // Lists the record's fields; an override calls its base's first.
  virtual void declareFields(Fields& fields);

 private:
  Fields fields() const;
  nlohmann::json toJson() const;
};
