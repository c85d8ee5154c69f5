/*
 * Checks the command table through its public look-ups. A list of expected rows, with at least one
 * for each command kind, drives one parameterized test. A second test covers letter case, unknown
 * names, fields that the rows leave out, and the uniqueness of names across the whole table.
 */
#include "framework/shell/core/comandos_menu.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

// One expected entry; "" stands for a field that the command leaves unset.
struct TLinhaComando {
    const char* Botao;
    TTipoComandoMenu Tipo;
    const char* Classe;
    const char* Chave;
    const char* Programa;
    bool ComToken;
};

class ComandosMenuTest : public ::testing::TestWithParam<TLinhaComando> {};

TEST_P(ComandosMenuTest, KindClassRightsKeyAndProgram) {
    const TLinhaComando& linha = GetParam();
    const std::optional<TComandoMenu> comando = ComandoMenu(linha.Botao);
    // Stops this row when the button is unknown, because the checks below dereference the optional
    // and need a value in it.
    ASSERT_TRUE(comando.has_value());
    EXPECT_EQ(comando->Tipo, linha.Tipo);
    EXPECT_EQ(comando->Classe, QString(linha.Classe));
    // QString treats null and empty as equal, so "" in a row also matches a key that was never
    // set.
    EXPECT_EQ(comando->ChaveDireito, QString(linha.Chave));
    EXPECT_EQ(comando->Programa, QString(linha.Programa));
    EXPECT_EQ(comando->ComToken, linha.ComToken);
}

using T = TTipoComandoMenu;
// btnCIOT and configUsuarios cover a rights key that differs from the button's name, while
// btnUtilBackup and btnSuporteRemoto cover a program name on the Especial kind.
INSTANTIATE_TEST_SUITE_P(
    Botoes, ComandosMenuTest,
    ::testing::Values(
        TLinhaComando{"btnCadCliente", T::Lista, "TfrmClienteManutencao", "btnCadCliente", "",
                      false},
        TLinhaComando{"btnCIOT", T::Lista, "TfrmCIOTManutencao", "btnMDFe", "", false},
        TLinhaComando{"configUsuarios", T::Lista, "TfrmUsuarioManutencao", "btnCadastroUsuarios",
                      "", false},
        TLinhaComando{"btnCadPDVOperador", T::Lista, "TfrmOperadorManutencaoAba",
                      "btnCadPDVOperador", "", false},
        TLinhaComando{"btnRelCliente", T::Relatorio, "TfrmRelCliente", "btnRelCliente", "", false},
        TLinhaComando{"btnFinRecebimento", T::JanelaUnica, "TfrmClienteRecebimento", "", "", false},
        TLinhaComando{"btnDesempenhoVendas", T::JanelaUnica, "TfrmDesempenhoVenda", "", "", false},
        TLinhaComando{"btnUtilCargaBalanca", T::Programa, "", "", "SCALELOAD.EXE", true},
        TLinhaComando{"dxBarLargeButton2", T::Programa, "", "", "EFDICMSIPI.EXE", true},
        TLinhaComando{"btnExportaXML", T::Programa, "", "", "xmlexport.EXE", false},
        TLinhaComando{"btnUtilBackup", T::Especial, "", "", "dbbackup.exe", false},
        TLinhaComando{"btnSuporteRemoto", T::Especial, "", "", "remotehelp.exe", false},
        TLinhaComando{"btnFinCaixaFluxo", T::Especial, "TfrmCaixaFluxo", "", "", false},
        TLinhaComando{"btnMovNFSaida", T::Especial, "TfrmNFSaidaManutencao", "btnMovNFSaida", "",
                      false},
        TLinhaComando{"btnMeusRelatorios", T::Nenhum, "", "", "", false}));

TEST(ComandosMenuLookupTest, CaseInsensitiveAndSpecialArguments) {
    ASSERT_TRUE(ComandoMenu("BTNCADCLIENTE").has_value());
    // The entry comes back in the table's spelling, whatever case was asked for.
    EXPECT_EQ(ComandoMenu("BTNCADCLIENTE")->Botao, QString("btnCadCliente"));
    EXPECT_EQ(ComandoMenu("btnvendapdv")->Botao, QString("BtnVendaPDV"));
    EXPECT_FALSE(ComandoMenu("btnNaoExiste").has_value());
    EXPECT_FALSE(ComandoMenu("").has_value());

    EXPECT_EQ(ComandoMenu("btnRelCaixaPDV")->FiltroAba,
              TFiltroAbaRelatorio::DataReferenciaHabilitada);
    EXPECT_EQ(ComandoMenu("btnRelCaixa")->FiltroAba, TFiltroAbaRelatorio::Nenhum);
    EXPECT_EQ(ComandoMenu("btnTabelaPIS")->Argumento, QString("tpcPis"));
    EXPECT_EQ(ComandoMenu("btnTabelaCOFINS")->Argumento, QString("tpcCofins"));
    EXPECT_TRUE(ComandoMenu("configEmpresa")->SomenteMaster);
    EXPECT_TRUE(ComandoMenu("configNFe")->SomenteMaster);
    EXPECT_FALSE(ComandoMenu("configContador")->SomenteMaster);
    EXPECT_EQ(ComandoMenu("configNFe")->Modo, TModoJanelaComando::Modal);

    // One command per name.
    QStringList nomes;
    // Names are compared in lower case because the look-up index folds them that way; two names
    // equal but for case would leave one entry out of its reach.
    for (const TComandoMenu& c : ComandosMenu()) {
        EXPECT_FALSE(nomes.contains(c.Botao.toLower())) << c.Botao.toStdString();
        nomes.append(c.Botao.toLower());
    }
}

}  // namespace
}  // namespace framework
