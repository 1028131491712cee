// apply and lmap around a stand-in `proc`, so the temporary procedure's life is visible.
#include <regex>

#include "lists/list_fixture.h"

namespace {
// The stand-in procedure: its body names what it does.
ReturnCode fake_procedure(Interp* interp, int argc, Value* argv, void* data) {
  const std::string& body = *static_cast<std::string*>(data);
  // Returning argv[0] gives back the name the procedure was called by, which lets the test see the
  // temporary name that apply made up.
  if (body == "name") return quarnSetResult(interp, argv[0]);
  if (body == "fail") return RC_ERROR;
  if (body == "ret") return RC_RETURN;
  std::string out = body + ":";
  // The arguments follow the colon, separated by single spaces: apply "{x y} body" 1 2 gives
  // "body:1 2".
  for (int i = 1; i < argc; ++i) out += (i > 1 ? " " : "") + argv[i];
  return quarnSetResult(interp, out);
}

// proc name params body
ReturnCode fake_proc(Interp* interp, int argc, Value* argv, void*) {
  // Only the name word and the body word are used; the parameter list in argv[2] is ignored, so
  // any lambda becomes a procedure running fake_procedure.
  return quarnRegisterCommand(interp, argv[1], fake_procedure, std::make_shared<std::string>(argv[3]), 1);
}

class ApplyCommands : public CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    // The real proc is replaced, so the temporary procedure that apply and lmap create is built by
    // fake_proc.
    quarnRemoveCommand(interp(), "proc");
    quarnRegisterCommand(interp(), "proc", fake_proc);
    // The command count is taken after the swap, so later checks show whether every temporary
    // procedure was removed again.
    commands_ = interp()->commands.size();
  }
  size_t commands_ = 0;
};

TEST_F(ApplyCommands, RunsTheLambdaAsATemporaryProcedure) {
  Expect({
      {{"apply", "{x y} body", "1", "2"}, "body:1 2"},
      {{"apply", "{x} ret"}, ""},  // a return ends only the lambda
      {{"apply", "{x} fail"}, "", RC_ERROR},
      {{"apply", "x"}, "", RC_ERROR, "apply: 1st argument must be a list pair ?namespace? \r\n"},
      {{"apply", "a b c d"}, "", RC_ERROR, "apply: 1st argument must be a list pair ?namespace? \r\n"},
  });
  // The count is unchanged after success, after a return and after an error, so each path removes
  // its temporary procedure.
  EXPECT_EQ(interp()->commands.size(), commands_);
  const std::regex guid("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
  EXPECT_TRUE(std::regex_match(Call({"apply", "{} name"}).result, guid));
  const std::string named = Call({"apply", "{} name ns"}).result;
  EXPECT_EQ(named.substr(0, 4), "ns::");
  EXPECT_TRUE(std::regex_match(named.substr(4), guid)) << named;
  // Two calls in a row get different names, so each apply makes a fresh procedure.
  EXPECT_NE(Call({"apply", "{} name"}).result, Call({"apply", "{} name"}).result);
}

// lmap passes each element as a single argument: {b c} arrives as "b c", gives "up:b c" and is
// braced in the list. An empty list gives {}, and a failing element leaves an empty result with
// RC_ERROR.
TEST_F(ApplyCommands, LmapCollectsResultsAndStopsOnError) {
  Expect({
      {{"lmap", "{x} up", "a {b c}"}, "up:a {up:b c}"},
      {{"lmap", "{x} up", ""}, "{}"},
      {{"lmap", "{x} fail", "a b"}, "", RC_ERROR},
  });
  EXPECT_EQ(interp()->commands.size(), commands_);
}
}  // namespace
