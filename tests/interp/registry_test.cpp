// The command table: sorted order, lookup with "::", removal and aliases.
#include <gtest/gtest.h>

#include "interp/interp.h"

namespace {
// Callback shared by every registration: it ignores its arguments and returns RC_OK, so only the
// table's own behaviour is exercised.
ReturnCode nop(Interp*, int, Value*, void*) { return RC_OK; }

TEST(Registry, KeepsByteOrderAndFindsNames) {
  auto interp = quarnCreateInterp();
  // A successful registration returns 0, and names stay sorted by byte value: "+" comes before
  // "==", and uppercase "Zed" comes before lowercase "alpha".
  for (const char* name : {"puts", "+", "Zed", "==", "alpha", "zz"}) EXPECT_EQ(quarnRegisterCommand(interp.get(), name, nop), 0);
  // Registering a name that is already in the table returns RC_DEFINED.
  EXPECT_EQ(quarnRegisterCommand(interp.get(), "puts", nop), RC_DEFINED);
  std::string order;
  for (auto& e : interp->commands) order += e.name + " ";
  EXPECT_EQ(order, "+ == Zed alpha puts zz ");
  // A leading "::" finds the same command as the bare name, but "::" alone, a prefix such as
  // "put", an inner space or an extra letter finds nothing.
  for (const char* name : {"+", "zz", "puts", "::puts", "::zz", "alpha"})
    EXPECT_NE(quarnGetCommand(interp.get(), name), nullptr) << name;
  for (const char* name : {"", "put", "::", "pu ts", "zzz"}) EXPECT_EQ(quarnGetCommand(interp.get(), name), nullptr) << name;
  // Removal returns 1 when the name was present and 0 when it is already gone.
  EXPECT_EQ(quarnRemoveCommand(interp.get(), "puts"), 1);
  EXPECT_EQ(quarnRemoveCommand(interp.get(), "puts"), 0);
  EXPECT_EQ(quarnGetCommand(interp.get(), "puts"), nullptr);
}

TEST(Registry, ProcedureDataLivesUntilItsLastAliasIsRemoved) {
  auto interp = quarnCreateInterp();
  auto def = std::make_shared<int>(42);
  std::weak_ptr<int> watch = def;
  // Each registration keeps its own reference to def, so the int outlives def.reset() and the
  // first removal.
  quarnRegisterCommand(interp.get(), "p", nop, def, 1);
  quarnRegisterCommand(interp.get(), "q", nop, def, 1);
  def.reset();
  quarnRemoveCommand(interp.get(), "p");
  EXPECT_FALSE(watch.expired());
  quarnRemoveCommand(interp.get(), "q");
  EXPECT_TRUE(watch.expired());
}

TEST(Registry, BuiltinsRegisterOnceInSortedOrder) {
  auto interp = quarnCreateInterp();
  quarnRegisterBuiltins(interp.get());
  auto& c = interp->commands;
  // Strict less-than also proves that no builtin name appears twice.
  for (size_t i = 1; i < c.size(); ++i) EXPECT_LT(c[i - 1].name, c[i].name);
}
}  // namespace
