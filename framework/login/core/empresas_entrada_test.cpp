/*
 * Exercises the stored list of further databases on files in a temporary folder, together with the
 * login list built from it and the checks of a new entry. Tests either let the list write its own
 * file or plant raw content under the same name and then open it. Round trips read back through a
 * newly opened object, so what is compared came from disk and not from memory. The checks of a new
 * entry need no file and run as a table of cases.
 */
#include "framework/login/core/empresas_entrada.h"

#include "framework/login/core/lista_bancos.h"
#include "framework/startup/core/config_ini.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace framework {
namespace {

class EmpresasEntradaTest : public ::testing::Test {
protected:
    // Without an argument this is the list file itself, the one Gravar writes; tests pass another
    // name for the settings file beside it.
    QString Caminho(const QString& nome = QStringLiteral("empresas.xml")) const {
        return pasta_.filePath(nome);
    }
    void Gravar(const QByteArray& conteudo) {
        QFile f(Caminho());
        // A fatal assertion returns from this helper only: the calling test goes on, already
        // marked as failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is flushed and closed when f goes out of scope, so the content is complete
        // before the test opens it.
        f.write(conteudo);
    }
    QTemporaryDir pasta_;
};

TEST_F(EmpresasEntradaTest, AFreshInstallationCreatesAnEmptyListAndOffersOnlyTheDefault) {
    TConfigINI config(Caminho("config.ini"));
    config.AcessoBanco().SetServidor("srv");
    config.AcessoBanco().SetPorta(3051);
    config.AcessoBanco().SetCaminho("/dados/LOJA.FDB");
    // Neither file was written before this call; loading the login list is what creates
    // empresas.xml, as checked below.
    const auto itens = CarregarListaBancos(config, Caminho());
    ASSERT_EQ(itens.size(), 1);
    EXPECT_EQ(itens[0].Texto, "<< Padrão >>");
    EXPECT_EQ(itens[0].Banco.GetStringConexao(), "srv/3051:/dados/LOJA.FDB");
    ASSERT_TRUE(QFile::exists(Caminho()));
    TdmEmpresasEntrada lida;
    lida.Abrir(Caminho());
    EXPECT_TRUE(lida.Linhas().isEmpty());
}

TEST_F(EmpresasEntradaTest, SavedRowsReadBackInListOrderWithTheDefaultSortedAmongThem) {
    TdmEmpresasEntrada empresas;
    empresas.Abrir(Caminho());
    // Added out of order on purpose, so the order read back has to come from the sort. The quotes,
    // ampersand and angle brackets of the second path must survive being stored as an XML
    // attribute.
    empresas.Adicionar({"Zeta Ltda", "10.0.0.2", 3050, "C:\\Dados\\ZETA.FDB"});
    empresas.Adicionar({"1 Matriz", "matriz", 3051, "/srv/\"aspas\" & <x>.fdb"});
    empresas.Adicionar({" Antes", "localhost", 3050, "ANTES.FDB"});
    empresas.Adicionar({"Ótica", "otica", 3050, "OTICA.FDB"});
    EXPECT_TRUE(empresas.Modificado());
    empresas.SalvarAlteracoes();
    EXPECT_FALSE(empresas.Modificado());

    TConfigINI config(Caminho("config.ini"));
    QStringList textos;
    for (const auto& item : CarregarListaBancos(config, Caminho())) {
        textos << item.Texto;
    }
    // A description that begins with a blank sorts before the default entry.
    EXPECT_EQ(textos, (QStringList{" Antes", "<< Padrão >>", "1 Matriz", "Ótica", "Zeta Ltda"}));

    TdmEmpresasEntrada lida;
    lida.Abrir(Caminho());
    ASSERT_EQ(lida.Linhas().size(), 4);
    EXPECT_EQ(lida.Linhas()[1],
              (TEmpresaEntrada{"1 Matriz", "matriz", 3051, "/srv/\"aspas\" & <x>.fdb"}));
    // Indices follow the sorted rows, so 0 is " Antes" although it was added third, and "1 Matriz"
    // moves up to the front.
    lida.Remover(0);
    lida.SalvarAlteracoes();
    TdmEmpresasEntrada relida;
    relida.Abrir(Caminho());
    EXPECT_EQ(relida.Linhas().size(), 3);
    EXPECT_EQ(relida.Linhas()[0].DESCRICAO, "1 Matriz");
}

// A packet saved with pending changes: deleted rows drop out, a change carries only the
// changed fields of the row before it.
TEST_F(EmpresasEntradaTest, MergesTheChangeLogOfAStoredPacket) {
    Gravar(R"(<?xml version="1.0" standalone="yes"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)"
           R"(<FIELD attrname="DESCRICAO" fieldtype="string" WIDTH="100"/>)"
           R"(<FIELD attrname="SERVIDOR" fieldtype="string" WIDTH="100"/>)"
           R"(<FIELD attrname="PORTA" fieldtype="i4"/>)"
           R"(<FIELD attrname="CAMINHO" fieldtype="string" WIDTH="256"/></FIELDS>)"
           R"(<PARAMS CHANGE_LOG="1 0 4 2 1 8 3 0 2"/></METADATA><ROWDATA>)"
           R"(<ROW RowState="4" DESCRICAO="Nova" SERVIDOR="a" PORTA="3050" CAMINHO="A.FDB"/>)"
           R"(<ROW RowState="1" DESCRICAO="Filial" SERVIDOR="b" PORTA="3050" CAMINHO="B.FDB"/>)"
           R"(<ROW RowState="8" SERVIDOR="b2"/>)"
           R"(<ROW RowState="2" DESCRICAO="Velha" SERVIDOR="c" PORTA="3050" CAMINHO="C.FDB"/>)"
           R"(</ROWDATA></DATAPACKET>)");
    TdmEmpresasEntrada e;
    e.Abrir(Caminho());
    // Velha is gone, and Filial takes SERVIDOR "b2" from the row that follows it while keeping
    // port 3050 and B.FDB from its own. Filial comes first although the packet stores Nova before
    // it, because rows are sorted after reading.
    ASSERT_EQ(e.Linhas().size(), 2);
    EXPECT_EQ(e.Linhas()[0], (TEmpresaEntrada{"Filial", "b2", 3050, "B.FDB"}));
    EXPECT_EQ(e.Linhas()[1].DESCRICAO, "Nova");
}

TEST_F(EmpresasEntradaTest, RefusesAFileThatIsNotAList) {
    // Two kinds of bad content: well-formed markup with a foreign root, then the right root cut
    // off inside a tag.
    Gravar("<html><body/></html>");
    TdmEmpresasEntrada e;
    EXPECT_THROW(e.Abrir(Caminho()), EEmpresasEntrada);
    Gravar("<DATAPACKET><ROWDATA><ROW DESCRICAO=\"x\"");
    EXPECT_THROW(e.Abrir(Caminho()), EEmpresasEntrada);
}

// The list cannot be replaced (its name is taken by a folder): the error goes to the
// caller, the folder stays and no temporary file is left behind.
TEST_F(EmpresasEntradaTest, AFailedReplaceLeavesNoTemporaryFile) {
    TdmEmpresasEntrada e;
    e.Abrir(Caminho());
    // Abrir has just created the file, so it must go before a folder can take its name. The inner
    // folder keeps that folder from being empty.
    ASSERT_TRUE(QFile::remove(Caminho()));
    ASSERT_TRUE(QDir(pasta_.path()).mkpath("empresas.xml/dentro"));
    e.Adicionar({"X", "srv", 3050, "X.FDB"});
    EXPECT_THROW(e.SalvarAlteracoes(), EEmpresasEntrada);
    EXPECT_TRUE(QFileInfo(Caminho()).isDir());
    // Folders are not listed, so the one named empresas.xml does not count; a leftover temporary
    // file would, even a hidden one.
    EXPECT_TRUE(QDir(pasta_.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// One case of the table; mensagem is UTF-8 and empty when the entry is accepted.
struct NovaConexao {
    const char* servidor;
    int porta;
    const char* caminho;
    const char* mensagem;
    TCampoConexao campo;
};
class ValidarNovaConexaoTest : public ::testing::TestWithParam<NovaConexao> {};

TEST_P(ValidarNovaConexaoTest, ChecksServerPortAndPathInOrder) {
    const auto& p = GetParam();
    const auto v = ValidarNovaConexao(p.servidor, p.porta, p.caminho);
    EXPECT_EQ(v.Mensagem, QString::fromUtf8(p.mensagem));
    EXPECT_EQ(v.Campo, p.campo);
}

// The second case has a bad port and an empty path, and the answer about the port shows which
// check runs first. Port 0 passes the port check, so the third case gets as far as its blank path.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidarNovaConexaoTest,
    ::testing::Values(NovaConexao{"  ", 3050, "X.FDB", "Informe o nome ou ip do servidor!",
                                  TCampoConexao::Servidor},
                      NovaConexao{"srv", -1, "",
                                  "Informe a porta de comunicação (o valor padrão é 3050)!",
                                  TCampoConexao::Porta},
                      NovaConexao{"srv", 0, " ", "Informe o caminho ou alias do banco de dados!",
                                  TCampoConexao::Caminho},
                      NovaConexao{"srv", 3050, "X.FDB", "", TCampoConexao::Nenhum}));

}  // namespace
}  // namespace framework
