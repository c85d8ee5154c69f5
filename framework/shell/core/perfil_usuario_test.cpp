/*
 * Checks the merge of tree nodes into stored rights and the two tables of user types. The expected
 * lists are compared whole, so the order of entries counts as much as their flags.
 */
#include "framework/shell/core/perfil_usuario.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

TEST(DireitosArvoreTest, TreeNodesUpdateTheirEntriesAndKeepTheOthers) {
    // The first entry has no node in the tree and must come through untouched, in first place.
    const QList<TDireitoPerfilUsuario> atuais{{"dxBarSubItem1", true, false, false, false, false},
                                              {"btnCadCliente", true, true, true, true, true},
                                              {"btnRelVendas", false, true, false, false, true}};
    const QList<TNoDireitoArvore> arvore{{"btnCadCliente", true, true, false, true, false, false},
                                         // A single-check node changes only the access flag.
                                         {"btnRelVendas", true, false, false, false, false, false},
                                         {"btnCadProduto", true, true, true, false, false, true}};
    const QList<TDireitoPerfilUsuario> esperado{{"dxBarSubItem1", true, false, false, false, false},
                                                {"btnCadCliente", true, false, true, false, false},
                                                {"btnRelVendas", true, true, false, false, true},
                                                {"btnCadProduto", true, true, false, false, true}};
    EXPECT_EQ(MesclarDireitos(atuais, arvore), esperado);
}

TEST(DireitosArvoreTest, TypeCaptionsOfTheList) {
    EXPECT_EQ(TextoTipoUsuarioLista("M"), "Administrador");
    EXPECT_EQ(TextoTipoUsuarioLista("T"), "Tecnico");
    EXPECT_EQ(TextoTipoUsuarioLista("O"), "");
    // The offered list has six types, one more than the captions table, which leaves out "O".
    ASSERT_EQ(TiposUsuario().size(), 6);
    EXPECT_STREQ(TiposUsuario().first().Codigo, "M");
}

}  // namespace
}  // namespace framework
