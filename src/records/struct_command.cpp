// struct: records of typed fields. `struct define` names a record type and its fields (each
// int, double or string); a record is a variable whose value is the two-element list
// {TYPE {field value ...}}, so it copies, passes to procedures and prints like any value.
// Field values are checked against their type when set. `->`, `=>` and `=>>` are the member
// operators: get, set, and append to a field.
#include <map>
#include <string>
#include <vector>

#include "support/numbers.h"
#include "records/dict_reading.h"
#include "records/family_state.h"
#include "records/records_commands.h"

namespace {
enum class FieldType { Int, Double, String };
struct FieldTypeName {
  const char* name;
  FieldType type;
};
constexpr FieldTypeName kFieldTypes[] = {{"int", FieldType::Int}, {"double", FieldType::Double}, {"string", FieldType::String}};

struct Field {
  std::string name;
  FieldType type;
};
using RecordTypes = std::map<std::string, std::vector<Field>, std::less<>>;

RecordTypes& record_types(Interp* interp) { return family_state<RecordTypes>(interp, "records"); }

const char* type_name(FieldType type) {
  for (const auto& t : kFieldTypes)
    if (t.type == type) return t.name;
  return "string";
}

// The field's value in its type's own form; false when the text does not fit the type.
bool normalise(FieldType type, std::string_view text, std::string& out) {
  switch (type) {
    case FieldType::Int:
      if (number_kind(text) != NK_INTEGER) return false;
      out.assign(format_int64(read_integer(text)).view());
      return true;
    case FieldType::Double:
      if (number_kind(text) == NK_NONE) return false;
      out.assign(format_float(read_float(text)).view());
      return true;
    case FieldType::String:
      out.assign(text);
      return true;
  }
  return false;
}

// A record held by a variable: its type's fields and its field values.
struct Record {
  std::string type;
  const std::vector<Field>* fields = nullptr;
  DictBuilder values;
  std::string text() const {
    std::string out;
    write_list_element(out, type, ListForm::Standard);
    out += ' ';
    write_list_element(out, values.text(), ListForm::Standard);
    return out;
  }
  const Field* field(std::string_view name) const {
    for (const Field& f : *fields)
      if (f.name == name) return &f;
    return nullptr;
  }
};

// Reads the record held by variable `name`; false (reported) when there is none.
bool read_record(Interp* interp, const char* command, const Value& name, Record& out) {
  Value saved = interp->result;
  const bool found = quarnSetVar(interp, name.view(), std::nullopt, true) == RC_OK;
  const Value text = interp->result;
  interp->result = std::move(saved);
  if (!found) return false;
  ListItems parts;
  read_list(text.view(), parts);
  const RecordTypes& types = record_types(interp);
  auto type = parts.size() == 2 ? types.find(parts[0]) : types.end();
  DictReading reading;
  if (type != types.end()) read_dict(parts[1], reading);
  if (type == types.end() || reading.odd) {
    quarnError(interp, "%s: Variable '%s' does not hold a record\r\n", command, name.c_str());
    return false;
  }
  out.type = type->first;
  out.fields = &type->second;
  out.values = DictBuilder(reading);
  return true;
}

ReturnCode fail_field(Interp* interp, const char* command, const Record& record, std::string_view field) {
  quarnError(interp, "%s: Record type '%s' has no field '%s'\r\n", command, record.type.c_str(), std::string(field).c_str());
  return RC_ERROR;
}

// Sets one field (checked) and stores the record back in the variable.
ReturnCode set_field(Interp* interp, const char* command, const Value& var, Record& record, std::string_view field,
                     std::string_view text) {
  const Field* f = record.field(field);
  if (!f) return fail_field(interp, command, record, field);
  std::string value;
  if (!normalise(f->type, text, value)) {
    quarnError(interp, "%s: Field '%s' takes %s values, not '%s'\r\n", command, f->name.c_str(), type_name(f->type),
               std::string(text).c_str());
    return RC_ERROR;
  }
  record.values.set(field, value);
  const ReturnCode code = quarnSetVar(interp, var.view(), record.text(), true);
  return code == RC_OK ? quarnSetResult(interp, value) : code;
}

ReturnCode record_define(Interp* interp, int argc, Value* argv) {
  if (argc != 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  ListItems words;
  read_list(argv[3].view(), words);
  std::vector<Field> fields;
  for (size_t i = 0; i < words.size(); i += 2) {
    const std::string_view type = i + 1 < words.size() ? words[i + 1] : std::string_view();
    const FieldTypeName* known = nullptr;
    for (const auto& t : kFieldTypes)
      if (type == t.name) known = &t;
    if (!known) {
      quarnError(interp, "%s define: Field '%s' needs a type: int, double or string\r\n", argv[0].c_str(),
                 std::string(words[i]).c_str());
      return RC_ERROR;
    }
    for (const Field& f : fields)
      if (f.name == words[i]) {
        quarnError(interp, "%s define: Field '%s' given twice\r\n", argv[0].c_str(), f.name.c_str());
        return RC_ERROR;
      }
    fields.push_back({std::string(words[i]), known->type});
  }
  record_types(interp)[argv[2].str()] = std::move(fields);
  return quarnSetResult(interp, argv[2]);
}

// struct new TYPE VAR ?field value ...?
ReturnCode record_new(Interp* interp, int argc, Value* argv) {
  if (argc < 4 || argc % 2 != 0) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const RecordTypes& types = record_types(interp);
  auto type = types.find(argv[2].view());
  if (type == types.end()) {
    quarnError(interp, "%s new: Unknown record type '%s'\r\n", argv[0].c_str(), argv[2].c_str());
    return RC_ERROR;
  }
  Record record{type->first, &type->second, {}};
  for (const Field& f : type->second) {
    std::string value;
    normalise(f.type, f.type == FieldType::String ? "" : "0", value);
    record.values.set(f.name, value);
  }
  const std::string command = argv[0] + " new";
  const std::string text = record.text();
  if (quarnSetVar(interp, argv[3].view(), text, true) != RC_OK) return RC_ERROR;
  for (int i = 4; i < argc; i += 2)
    if (set_field(interp, command.c_str(), argv[3], record, argv[i].view(), argv[i + 1].view()) != RC_OK) return RC_ERROR;
  return quarnSetResult(interp, record.text());
}

ReturnCode record_get(Interp* interp, const char* command, int argc, Value* argv, int first) {
  Record record;
  if (!read_record(interp, command, argv[first], record)) return RC_ERROR;
  if (argc == first + 1) return quarnSetResult(interp, record.values.text());
  std::string* value = record.values.find(argv[first + 1].view());
  if (!value) return fail_field(interp, command, record, argv[first + 1].view());
  return quarnSetResult(interp, *value);
}

ReturnCode record_fields(Interp* interp, int argc, Value* argv) {
  if (argc != 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const RecordTypes& types = record_types(interp);
  auto type = types.find(argv[2].view());
  if (type == types.end()) {
    quarnError(interp, "%s fields: Unknown record type '%s'\r\n", argv[0].c_str(), argv[2].c_str());
    return RC_ERROR;
  }
  std::string out;
  for (const Field& f : type->second) {
    if (!out.empty()) out += ' ';
    write_list_element(out, f.name, ListForm::Standard);
    out += ' ';
    out += type_name(f.type);
  }
  return quarnSetResult(interp, std::move(out));
}
}  // namespace

// struct define TYPE {field type ...} | new TYPE VAR ?field value ...? | set VAR FIELD VALUE
// | get VAR ?FIELD? | fields TYPE
QUARN_HANDLER(quarnCommandStruct) {
  QUARN_MARK();
  if (argc < 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string_view sub = argv[1].view();
  const std::string command = argv[0] + " " + argv[1];
  if (sub == "define") return record_define(interp, argc, argv);
  if (sub == "new") return record_new(interp, argc, argv);
  if (sub == "fields") return record_fields(interp, argc, argv);
  if (sub == "get") {
    if (argc > 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
    return record_get(interp, command.c_str(), argc, argv, 2);
  }
  if (sub == "set") {
    if (argc != 5) return quarnArgError(interp, argc, argv, argv[0].c_str());
    Record record;
    if (!read_record(interp, command.c_str(), argv[2], record)) return RC_ERROR;
    return set_field(interp, command.c_str(), argv[2], record, argv[3].view(), argv[4].view());
  }
  quarnError(interp, "%s: unknown subcommand \"%s\": must be define, fields, get, new or set\r\n", argv[0].c_str(),
             argv[1].c_str());
  return RC_ERROR;
}

// -> VAR FIELD: a field of the record in VAR.
QUARN_HANDLER(quarnCommandMemberGet) {
  QUARN_MARK();
  if (argc != 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return record_get(interp, argv[0].c_str(), argc, argv, 1);
}

// => VAR FIELD VALUE: sets a field; =>> VAR FIELD TEXT appends TEXT to it.
QUARN_HANDLER(quarnCommandMemberSet) {
  QUARN_MARK();
  if (argc != 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  Record record;
  if (!read_record(interp, argv[0].c_str(), argv[1], record)) return RC_ERROR;
  if (argv[0] != "=>>") return set_field(interp, argv[0].c_str(), argv[1], record, argv[2].view(), argv[3].view());
  std::string* old = record.values.find(argv[2].view());
  if (!old) return fail_field(interp, argv[0].c_str(), record, argv[2].view());
  return set_field(interp, argv[0].c_str(), argv[1], record, argv[2].view(), *old + argv[3]);
}
