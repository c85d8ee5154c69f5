/*
 * Tests the typed settings against real files in a temporary folder. The first tests cover single
 * behaviours: defaults, writes seen by other instances, damaged lines, failed writes and
 * re-pointing the program's settings. Compile-time checks then make sure that read-only properties
 * have no setter. The rest is driven by a table: each row gives a property's expected key and
 * default plus functions to read and write it as text, and one parameterized test runs for each
 * row on a fresh folder. Dates depend on the process-wide format settings, which the fixture sets
 * and restores.
 */
#include "framework/startup/core/config_ini.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/base/format_settings.h"

namespace framework {
namespace {

using platform::base::TFormatSettings;
using platform::base::TIniFile;

// Gives each test its own folder and a path for config.ini. The file itself is not created here,
// so a test that neither calls Put nor a setter runs without one.
class ConfigIniTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here also skips the test body, so no test runs on a folder that could
        // not be created.
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("config.ini");
        // The format settings are global and decide how a date is written and read. The Brazilian
        // ones make the stored form dd/MM/yyyy, whatever the machine's locale is.
        saved_ = platform::base::FormatSettings();
        platform::base::FormatSettings() = TFormatSettings::Brazilian();
    }
    void TearDown() override { platform::base::FormatSettings() = saved_; }

    // Replaces the whole file, so keys set earlier in the test are gone afterwards. The QFile
    // closes when it leaves scope, so the bytes are on file before the next read.
    void Put(const QByteArray& bytes) {
        QFile f(path_);
        // An ASSERT leaves only this helper: the test would be marked as failed but carry on with
        // its next line.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir dir_;
    QString path_;
    TFormatSettings saved_;
};

TEST_F(ConfigIniTest, WithoutAFileTheConnectionTextIsTheDefault) {
    TConfigINI config(path_);
    EXPECT_EQ(config.AcessoBanco().StringConexao(), "LOCALHOST:DADOS.FDB");
    // Reading a default must not create the file.
    EXPECT_FALSE(QFile::exists(path_));
}

TEST_F(ConfigIniTest, TheConnectionTextShowsAPortOtherThan3050) {
    Put("[CONFIG]\nBancoPorta=3051\n");
    TConfigINI config(path_);
    EXPECT_EQ(config.AcessoBanco().StringConexao(), "LOCALHOST/3051:DADOS.FDB");
    // The three setters work on the file that holds port 3051. Once the port is 3050 again it
    // disappears from the text, even though the key is now stored.
    config.AcessoBanco().SetServidor("10.0.0.5");
    config.AcessoBanco().SetCaminho("/dados/LOJA.FDB");
    config.AcessoBanco().SetPorta(3050);
    EXPECT_EQ(config.AcessoBanco().StringConexao(), "10.0.0.5:/dados/LOJA.FDB");
    // Integers may be written in hexadecimal: 0x0BEA is 11*256 + 14*16 + 10 = 3050. The server is
    // the default again because Put threw away the values set above.
    Put("[CONFIG]\nBancoPorta=0x0BEA\n");
    EXPECT_EQ(config.AcessoBanco().Porta(), 3050);
    EXPECT_EQ(config.AcessoBanco().StringConexao(), "LOCALHOST:DADOS.FDB");
    // Text that is not a number counts as unreadable and gives the default port.
    Put("[CONFIG]\nBancoPorta=porta\n");
    EXPECT_EQ(config.AcessoBanco().Porta(), 3050);
}

TEST_F(ConfigIniTest, DebugIsTrueOnlyForANonZeroInteger) {
    TConfigINI config(path_);
    // The object is created before the file and kept through all three versions of it, so the test
    // also shows that nothing is remembered between reads.
    Put("[CONFIG]\nDebug=yes\n");
    EXPECT_FALSE(config.Debug());
    Put("[CONFIG]\nDebug=2\n");
    EXPECT_TRUE(config.Debug());
    Put("[CONFIG]\nDebug=0\n");
    EXPECT_FALSE(config.Debug());
}

TEST_F(ConfigIniTest, AWriteIsSeenAtOnceByAnotherInstance) {
    // Stands for two windows, each with its own object on the same file. Any caching in the object
    // would make one of them answer with the old value.
    TConfigINI window1(path_);
    TConfigINI window2(path_);
    EXPECT_EQ(window2.Entradas().ExibirSituacao(), "T");
    window1.Entradas().SetExibirSituacao("A");
    EXPECT_EQ(window2.Entradas().ExibirSituacao(), "A");
    window2.Entradas().SetExibirSituacao("F");
    EXPECT_EQ(window1.Entradas().ExibirSituacao(), "F");
}

TEST_F(ConfigIniTest, NonAsciiTextRoundTrips) {
    TConfigINI config(path_);
    // The ç takes more than one byte in UTF-8, so a wrong encoding on writing or reading would
    // change the text.
    const QString printer = QString::fromUtf8("Impressora Açougue");
    config.Impressoras().SetCaixa(printer);
    // Read through a new object, so the answer can only come from the file.
    EXPECT_EQ(TConfigINI(path_).Impressoras().Caixa(), printer);
}

TEST_F(ConfigIniTest, ACorruptLineSurvivesASetter) {
    // The second line has no equals sign. The setter has to keep it as it is, and the new key goes
    // to the end of the section.
    Put("[CONFIG]\nisto não é uma chave\nBancoServidor=SRV\n");
    TConfigINI config(path_);
    EXPECT_EQ(config.AcessoBanco().Servidor(), "SRV");
    config.AcessoBanco().SetPorta(3051);
    QFile f(path_);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        QString::fromUtf8(f.readAll()),
        QString::fromUtf8("[CONFIG]\nisto não é uma chave\nBancoServidor=SRV\nBancoPorta=3051\n"));
}

TEST_F(ConfigIniTest, ASetterThatCannotWriteRaises) {
    // The folder sem-pasta does not exist, so the file cannot be created. The setter reports that
    // by throwing, while the getter after it still answers with the default.
    TConfigINI config(dir_.filePath("sem-pasta/config.ini"));
    EXPECT_THROW(config.Entradas().SetExibirSituacao("A"), platform::base::IniFileError);
    EXPECT_EQ(config.Entradas().ExibirSituacao(), "T");
}

TEST_F(ConfigIniTest, TheCrossedSpedFiscalCodesKeepTheirKeys) {
    TConfigINI config(path_);
    // Two different values are used so that a swap would show. The raw reads check which key holds
    // each one; the typed reads below check that each getter uses the same key as its setter.
    config.SpedFiscal().SetCodigoRecolhidoRecolher("RR");
    config.SpedFiscal().SetCodigoAjusteBeneficio("AB");
    EXPECT_EQ(config.ReadString("SPEDFISCAL", "CodigoAjusteApuracao", ""), "RR");
    EXPECT_EQ(config.ReadString("SPEDFISCAL", "CodigoIcmsRecolhidoRecolher", ""), "AB");
    EXPECT_EQ(config.SpedFiscal().CodigoRecolhidoRecolher(), "RR");
    EXPECT_EQ(config.SpedFiscal().CodigoAjusteBeneficio(), "AB");
}

TEST_F(ConfigIniTest, CaminhoArquivoTCPIsTheTerminalsPath) {
    TConfigINI config(path_);
    // Written from each side in turn, which proves that both properties share one key and not
    // merely a common starting value.
    config.SetCaminhoArquivoTCP("/srv/terminal");
    EXPECT_EQ(config.TCP().Caminho(), "/srv/terminal");
    config.TCP().SetCaminho("/srv/outro");
    EXPECT_EQ(config.CaminhoArquivoTCP(), "/srv/outro");
    EXPECT_EQ(config.ReadString("TERMINAL_CONSULTA", "PathArquivo", ""), "/srv/outro");
}

TEST_F(ConfigIniTest, TheProgramsSettingsCanBeRepointed) {
    // The reference is taken before the change and its address is compared afterwards: the object
    // must stay the same and only its file may change.
    TConfigINI& global = ConfigINI();
    const QString before = global.FileName();
    UsarArquivoConfigINI(path_);
    EXPECT_EQ(&ConfigINI(), &global);
    EXPECT_EQ(ConfigINI().FileName(), path_);
    ConfigINI().AcessoBanco().SetServidor("SERVIDOR-TESTE");
    EXPECT_EQ(TConfigINI(path_).AcessoBanco().Servidor(), "SERVIDOR-TESTE");
    // Other tests share this object and the temporary folder is about to be deleted, so the former
    // file is set again.
    UsarArquivoConfigINI(before);
}

// Read-only properties have no setter.
#define SEM_SETTER(Classe, Nome, Valor)              \
    template <typename T>                            \
    concept TemSet##Classe##Nome = requires(T & c) { \
        c.Set##Nome(Valor);                          \
    };                                               \
    static_assert(!TemSet##Classe##Nome<Classe>);
// Each line fails to compile if the class gains a setter of that name taking such a value. The
// value must suit the property's type, or the check would pass because of the type alone.
// StringConexao is listed because it is computed and has no key.
SEM_SETTER(TConfigINI, Debug, true)
SEM_SETTER(TConfigINIComprovanteVenda, ImprimirCompovante, true)
SEM_SETTER(TConfigINIComprovanteVenda, ImprimirTicket, true)
SEM_SETTER(TConfigINIComprovanteVenda, PerguntaImprimir, true)
SEM_SETTER(TConfigINIOSGeral, DispensaEntregaObjeto, true)
SEM_SETTER(TConfigINIClientes, ValidarCadastro, true)
SEM_SETTER(TConfigINISpedFiscal, GerarApuracao, true)
SEM_SETTER(TConfigINIEntradas, QuestionaLancamentoDuplicatas, true)
SEM_SETTER(TConfigINIAcessoBanco, StringConexao, QString())
template <typename T>
concept TemSetDuasVias = requires(T& c) {
    // This setter does exist. If the way of checking were broken and refused every class, the
    // assertion on this concept would fail.
    c.SetDuasVias(true);
};
static_assert(TemSetDuasVias<TConfigINIComprovanteVenda>);  // the check itself works

// Every property: its default on an empty file, and a write or stored value read back
// through the section and key of the table, without touching any other property.
enum class Tipo { Texto, Inteiro, Booleano, Data };

// One row of the table. Values travel as text, so a single test body can handle properties of four
// types.
struct Propriedade {
    // The name appears in failure messages and becomes part of the test name, so two rows must not
    // share it.
    const char* nome;
    const char* secao;
    const char* chave;
    Tipo tipo;
    QString padrao;  // as text: "1"/"0", decimal, dd/MM/yyyy or empty for no date
    // Calls the typed getter and turns its result into text in the form used by padrao.
    std::function<QString(TConfigINI&)> ler;
    std::function<void(TConfigINI&, const QString&)> gravar;  // empty: read only
};

// The overload is picked by the return type of the getter, so LEITURA works the same for all kinds
// of property.
QString Texto(const QString& v) {
    return v;
}
QString Texto(int v) {
    return QString::number(v);
}
// Gives the digits that a bool has in the file, so the result can be compared with the stored
// text.
QString Texto(bool v) {
    return v ? "1" : "0";
}
// Uses the global format settings, so it gives dd/MM/yyyy only while the fixture has them set. A
// missing date must come out as empty text to match the table.
QString Texto(const QDate& v) {
    return platform::base::DateToText(v);
}

// The reverse of Texto. The wanted type appears only in the result, so callers name it, as in
// De<int>(v). There is no general body: a type without a specialization below does not link.
template <typename T>
T De(const QString& s);
template <>
QString De(const QString& s) {
    return s;
}
template <>
int De(const QString& s) {
    // Gives 0 for text that is not a number, so the test values have to be plain decimals.
    return s.toInt();
}
template <>
bool De(const QString& s) {
    // Only the exact text "1" is true, which is enough for the "1" and "0" that the table
    // produces.
    return s == "1";
}
template <>
QDate De(const QString& s) {
    // Text that is not a date becomes an invalid QDate.
    return platform::base::TextToDate(s).value_or(QDate());
}

// The argument is a call path without its last parentheses: AcessoBanco().Servidor becomes
// c.AcessoBanco().Servidor(). It can also be a direct property of TConfigINI, such as Debug.
#define LEITURA(Caminho) [](TConfigINI& c) { return Texto(c.Caminho()); }
// Builds a row for a property inside a section. For AcessoBanco and Servidor the name is
// "AcessoBanco.Servidor", and the setter called is SetServidor with the text converted to Cpp.
#define PROP(Obj, Nome, T, Cpp, Sec, Key, Def)                                      \
    Propriedade {                                                                   \
#Obj "." #Nome, Sec, Key, Tipo::T, Def, LEITURA(Obj().Nome),                \
            [](TConfigINI & c, const QString& v) { c.Obj().Set##Nome(De<Cpp>(v)); } \
    }
// The last field is an empty function, which the test takes as the sign of a read-only property.
#define PROP_RO(Obj, Nome, T, Sec, Key, Def)                            \
    Propriedade {                                                       \
#Obj "." #Nome, Sec, Key, Tipo::T, Def, LEITURA(Obj().Nome), {} \
    }
#define TXT(Obj, Nome, Sec, Key, Def) PROP(Obj, Nome, Texto, QString, Sec, Key, Def)
// The default is turned into text as it is written in the row, so it must look exactly like the
// output of QString::number: 3050 becomes "3050", while 0x0BEA would not match.
#define INT(Obj, Nome, Sec, Key, Def) PROP(Obj, Nome, Inteiro, int, Sec, Key, #Def)
#define BOOL(Obj, Nome, Sec, Key, Def) PROP(Obj, Nome, Booleano, bool, Sec, Key, Def ? "1" : "0")
#define BOOL_RO(Obj, Nome, Sec, Key, Def) PROP_RO(Obj, Nome, Booleano, Sec, Key, Def ? "1" : "0")
// Both dates start without a value, so the expected default is fixed as an empty text.
#define DATA(Obj, Nome, Sec, Key) PROP(Obj, Nome, Data, QDate, Sec, Key, "")

// The expected keys and defaults are repeated by hand and not taken from the descriptors, so an
// accidental change in the header shows up as a failure. A property is tested only if it has a
// row. Those that belong to TConfigINI itself are written out in full, since the short macros go
// through a section object.
const Propriedade kPropriedades[] = {
    TXT(AcessoBanco, Servidor, "CONFIG", "BancoServidor", "LOCALHOST"),
    INT(AcessoBanco, Porta, "CONFIG", "BancoPorta", 3050),
    TXT(AcessoBanco, Caminho, "CONFIG", "BancoCaminho", "DADOS.FDB"),
    Propriedade{"Debug", "CONFIG", "Debug", Tipo::Booleano, "0", LEITURA(Debug), {}},
    Propriedade{"UtilizaTCP", "CONFIG", "UtilizaTCP", Tipo::Booleano, "0", LEITURA(UtilizaTCP),
                [](TConfigINI& c, const QString& v) { c.SetUtilizaTCP(De<bool>(v)); }},
    Propriedade{"UtilizaTelaVenda", "CONFIG", "UtilizaTelaVenda", Tipo::Booleano, "0",
                LEITURA(UtilizaTelaVenda),
                [](TConfigINI& c, const QString& v) { c.SetUtilizaTelaVenda(De<bool>(v)); }},
    Propriedade{"UtilizaPreVenda", "CONFIG", "UtilizaPreVenda", Tipo::Booleano, "0",
                LEITURA(UtilizaPreVenda),
                [](TConfigINI& c, const QString& v) { c.SetUtilizaPreVenda(De<bool>(v)); }},
    Propriedade{"Banco", "CONFIG", "CodigoBanco", Tipo::Texto, "", LEITURA(Banco),
                [](TConfigINI& c, const QString& v) { c.SetBanco(v); }},
    Propriedade{"Agencia", "CONFIG", "Agencia", Tipo::Texto, "", LEITURA(Agencia),
                [](TConfigINI& c, const QString& v) { c.SetAgencia(v); }},
    Propriedade{"CaminhoArquivoTCP", "TERMINAL_CONSULTA", "PathArquivo", Tipo::Texto, "",
                LEITURA(CaminhoArquivoTCP),
                [](TConfigINI& c, const QString& v) { c.SetCaminhoArquivoTCP(v); }},

    BOOL(ComprovanteVenda, Bobina, "COMPROVANTE", "Bobina", false),
    BOOL(ComprovanteVenda, BobinaComLogo, "COMPROVANTE", "BobinaComLogo", false),
    BOOL(ComprovanteVenda, DuasVias, "COMPROVANTE", "DuasVias", true),
    BOOL_RO(ComprovanteVenda, ImprimirCompovante, "COMPROVANTE", "ImprimirComprovante", true),
    BOOL_RO(ComprovanteVenda, ImprimirTicket, "COMPROVANTE", "ImprimirTicket", false),
    BOOL_RO(ComprovanteVenda, PerguntaImprimir, "COMPROVANTE", "PerguntaImprimir", true),
    BOOL(ComprovanteVenda, PesquisaInicioDescricao, "COMPROVANTE", "PesquisaInicioDescricao",
         false),
    BOOL(ComprovanteVenda, RelatorioGrafico, "COMPROVANTE", "RelatorioGrafico", false),
    BOOL(ComprovanteVenda, utilizaSenhaVenda, "COMPROVANTE", "utilizaSenhaVenda", false),
    BOOL(ComprovanteVenda, utilizaMensagemSecao, "COMPROVANTE", "utilizaVendaSecao", false),

    TXT(Sintegra, Diretorio, "SINTEGRA", "DirArquivoSintegra", ""),
    BOOL(Sintegra, GerarCupomItens, "SINTEGRA", "CupomItens", true),
    BOOL(Sintegra, GerarCuponsFiscais, "SINTEGRA", "CuponsFiscais", true),
    BOOL(Sintegra, GerarInventario, "SINTEGRA", "Inventario", true),
    BOOL(Sintegra, GerarNFCe, "SINTEGRA", "NFCe", false),
    BOOL(Sintegra, GerarNotaFiscal, "SINTEGRA", "NotaFiscal", true),
    BOOL(Sintegra, GerarResumoDiario, "SINTEGRA", "ResumoDiario", true),
    BOOL(Sintegra, GerarVendaConsumidor, "SINTEGRA", "VendaConsumidor", true),

    BOOL(Pedido, EmitirEmBobina, "PEDIDO", "EmitirEmBobina", true),
    BOOL(Pedido, EmitirOrdemDeEntregaEmBobina, "PEDIDO", "EmitirOrdemEntregaEmBobina", false),
    BOOL(Pedido, ImpressoraMatricial, "PEDIDO", "ImpressoraMatricial", true),
    BOOL(Pedido, MeiaFolha, "PEDIDO", "MeiaFolha", true),
    TXT(Pedido, OrdemDeEntregaImpressoraParaA4, "PEDIDO", "OrdemDeEntregaImpressoraParaA4", ""),
    TXT(Pedido, OrdemDeEntregaImpressoraParaBobina, "PEDIDO", "OrdemDeEntregaImpressoraParaBobina",
        ""),

    BOOL(Condicional, EmitirEmBobina, "CONDICIONAL", "EmitirEmBobina", false),
    BOOL(Condicional, EmitirOrdemDeEntregaEmBobina, "CONDICIONAL", "EmitirOrdemEntregaEmBobina",
         false),
    BOOL(Condicional, EmitirPromissoria, "CONDICIONAL", "EmitirPromissoria", false),
    TXT(Condicional, OrdemDeEntregaImpressoraParaA4, "CONDICIONAL",
        "OrdemDeEntregaImpressoraParaA4", ""),
    TXT(Condicional, OrdemDeEntregaImpressoraParaBobina, "CONDICIONAL",
        "OrdemDeEntregaImpressoraParaBobina", ""),
    BOOL(Condicional, RelConfGrafico, "CONDICIONAL", "RelConfGrafico", false),
    BOOL(Condicional, ValidarLimiteCredito, "CONDICIONAL", "ControlaLimiteCredito", false),

    BOOL(Orcamento, RelatorioMeiaFolha, "ORCAMENTO", "RelatorioMeiaFolha", false),
    BOOL(Orcamento, RelatorioBobina, "ORCAMENTO", "RelatorioBobina", false),
    BOOL(Orcamento, RelatorioGrafico, "ORCAMENTO", "RelatorioGrafico", false),
    BOOL(Orcamento, RelatorioPersonalizado, "ORCAMENTO", "RelatorioPersonalizado", false),

    TXT(Etiqueta, Impressora, "CODIGO_BARRA", "Impressora", ""),
    BOOL(Etiqueta, ImpressoraNormal, "CODIGO_BARRA", "ImpressoraNormal", false),
    TXT(Etiqueta, Modelo, "CODIGO_BARRA", "Modelo", ""),
    TXT(Etiqueta, Porta, "CODIGO_BARRA", "Porta", ""),

    TXT(TCP, Caminho, "TERMINAL_CONSULTA", "PathArquivo", ""),
    TXT(TCP, Modelo, "TERMINAL_CONSULTA", "Modelo", ""),
    TXT(TCP, NomeArquivo, "TERMINAL_CONSULTA", "NomeArquivo", ""),
    TXT(TCP, Separador, "TERMINAL_CONSULTA", "Separador", ""),

    BOOL(EnvioNFe, AnexarPDF, "NFE", "AnexarPDF", false),
    BOOL(EnvioNFe, CobrancaIgnorarDomingo, "NFE", "CobrancaIgnorarDomingo", true),
    BOOL(EnvioNFe, ConfirmarLeitura, "NFE", "ConfirmarLeitura", false),
    BOOL(EnvioNFe, ForcarTags, "WEBSERVICE", "ForcarTags", true),
    TXT(EnvioNFe, UltimoNSU, "WEBSERVICE", "UltimoNSU", "0"),
    INT(EnvioNFe, WsAguardarConsultaRet, "WEBSERVICE", "AguardarConsultaRet", 5000),
    BOOL(EnvioNFe, WsAjustaAguardaConsultaRet, "WEBSERVICE", "AjustaAguardaConsultaRet", false),
    INT(EnvioNFe, WsIntervaloTentativas, "WEBSERVICE", "IntervaloTentativas", 3000),
    BOOL(EnvioNFe, WsSalvarArquivos, "WEBSERVICE", "WsSalvarArquivos", false),
    INT(EnvioNFe, WsTentativas, "WEBSERVICE", "Tentativas", 10),
    INT(EnvioNFe, WsTimeOut, "WEBSERVICE", "TimeOut", 20000),

    BOOL(OrdemServico, ImpressaoGrafica, "ORDEM_SERVICO", "ImpressaoGrafica", true),
    BOOL(OrdemServico, MeiaFolha, "ORDEM_SERVICO", "MeiaFolha", false),
    BOOL(OSGeral, AgruparProdServ, "OSGERAL", "AgruparProdServ", true),
    BOOL_RO(OSGeral, DispensaEntregaObjeto, "OSGERAL", "DispensaEntregaObjeto", false),

    INT(ExportadorAlterdata, CodigoEmpresa, "EXPORTAR_ALTERDATA", "CodigoEmpresa", 1),
    TXT(ExportadorAlterdata, Diretorio, "EXPORTAR_ALTERDATA", "Diretorio", ""),
    BOOL(ExportadorAlterdata, GerarEntradas, "EXPORTAR_ALTERDATA", "GerarEntradas", true),
    BOOL(ExportadorAlterdata, GerarSaidas, "EXPORTAR_ALTERDATA", "GerarSaidas", true),

    TXT(Impressoras, Caixa, "IMPRESSORAS", "Caixa", ""),
    TXT(Impressoras, Copa, "IMPRESSORAS", "Copa", ""),
    TXT(Impressoras, Cozinha, "IMPRESSORAS", "Cozinha", ""),
    TXT(Impressoras, GS1, "IMPRESSORAS", "GS1", ""),

    BOOL(EnvioCTe, AnexarPDF, "CTE", "AnexarPDF", false),
    BOOL(EnvioCTe, ConfirmarLeitura, "CTE", "ConfirmarLeitura", false),
    TXT(EnvioCTe, PathPDF, "CTE", "PathPDF", ""),
    TXT(EnvioCTe, PathXML, "CTE", "PathXML", ""),

    BOOL(ComprovanteRebimento, ImpressaoGrafica, "COMPROVANTE_RECEBIMENTO", "ImpressoraGrafica",
         true),
    BOOL_RO(Clientes, ValidarCadastro, "CLIENTES", "ValidarCadastro", false),

    BOOL(SpedFiscal, AproveitarCreditosIPI, "SPEDFISCAL", "AproveitaCreditoIPI", false),
    BOOL(SpedFiscal, AproveitarCreditosICMS, "SPEDFISCAL", "AproveitaCreditoICMS", false),
    BOOL(SpedFiscal, AproveitarCreditosICMSST, "SPEDFISCAL", "AproveitaCreditoICMSST", false),
    TXT(SpedFiscal, CodigoRecolhidoRecolher, "SPEDFISCAL", "CodigoAjusteApuracao", ""),
    TXT(SpedFiscal, CodigoAjusteBeneficio, "SPEDFISCAL", "CodigoIcmsRecolhidoRecolher", ""),
    TXT(SpedFiscal, CodigoIPIIndicadorPeriodo, "SPEDFISCAL", "CodigoIPIIndicadorPeriodo", ""),
    TXT(SpedFiscal, CodigoReceita, "SPEDFISCAL", "CodigoReceita", ""),
    BOOL_RO(SpedFiscal, GerarApuracao, "SPEDFISCAL", "GerarApuracao", true),
    BOOL(SpedFiscal, GerarCUF, "SPEDFISCAL", "GerarCUF", false),
    BOOL(SpedFiscal, GerarEntradas, "SPEDFISCAL", "GerarEntradas", false),
    BOOL(SpedFiscal, GerarInformacoesCartao, "SPEDFISCAL", "GerarInformacoesCartao", false),
    BOOL(SpedFiscal, GerarNFCe, "SPEDFISCAL", "GerarNFCE", false),
    BOOL(SpedFiscal, GerarSaidas, "SPEDFISCAL", "GerarSaidas", false),
    BOOL(SpedFiscal, GerarSaidasA1, "SPEDFISCAL", "GerarSaidasA1", false),
    BOOL(SpedFiscal, GerarSAT, "SPEDFISCAL", "GerarSAT", false),
    TXT(SpedFiscal, IndicadorAtividade, "SPEDFISCAL", "IndicadorAtividade",
        "0 - Industrial ou equiparado a industrial"),
    TXT(SpedFiscal, Perfil, "SPEDFISCAL", "Perfil", "A - Perfil A"),
    BOOL(SpedFiscal, SomarIPIBaseICMS, "SPEDFISCAL", "SomarIPIBaseICMS", false),

    TXT(SpedContribuicoes, CodigoContribuicao, "SPEDCONTRIBUICOES", "CodigoContribuicao", " "),
    TXT(SpedContribuicoes, CodigoReceitaCofins, "SPEDCONTRIBUICOES", "CodigoReceitaCofins", ""),
    TXT(SpedContribuicoes, CodigoReceitaPis, "SPEDCONTRIBUICOES", "CodigoReceitaPis", ""),
    BOOL(SpedContribuicoes, GerarECF, "SPEDCONTRIBUICOES", "GerarECF", false),
    BOOL(SpedContribuicoes, GerarNFCe, "SPEDCONTRIBUICOES", "GerarNFCE", false),
    BOOL(SpedContribuicoes, GerarNFE, "SPEDCONTRIBUICOES", "GerarNFE", false),
    BOOL(SpedContribuicoes, GerarNFEP, "SPEDCONTRIBUICOES", "GerarNFEP", false),
    BOOL(SpedContribuicoes, GerarNFS, "SPEDCONTRIBUICOES", "GerarNFS", false),
    BOOL(SpedContribuicoes, GerarNFSA1, "SPEDCONTRIBUICOES", "GerarNFSA1", false),

    BOOL(CaixaTurno, SangriaFechamento, "CAIXATURNO", "SangriaFechamento", false),
    INT(CartaoRecebe, ExibirNatureza, "FECHACARTAO", "Natureza", 0),
    INT(CartaoRecebe, ExibirBanco, "FECHACARTAO", "Banco", 0),
    BOOL(CartaoRecebe, ExibirParcela, "FECHACARTAO", "Parcelamento", false),

    TXT(EtiquetasGS1, Modelo, "ETIQUETASGS1", "Modelo", "GPA ( SIF )"),
    DATA(EtiquetasGS1, UltimaDtFabricaco, "ETIQUETASGS1", "UltimoDtFabricacao"),
    TXT(EtiquetasGS1, UltimoLote, "ETIQUETASGS1", "UltimoLote", ""),
    INT(EtiquetasGS1, UltimoProduto, "ETIQUETASGS1", "UltimoProduto", 0),
    DATA(EtiquetasGS1, DtaEntrega, "ETIQUETASGS1", "dtaEntrega"),

    TXT(Entradas, ExibirSituacao, "ENTRADAS", "ExibirSituacao", "T"),
    BOOL_RO(Entradas, QuestionaLancamentoDuplicatas, "ENTRADAS", "QuestionarLancamentoDuplicata",
            false),
    BOOL(ImportarNFE, UtilizarDataAtualParaDataEntrada, "IMPORTAR_NFE",
         "UtilizarDataAtualParaDataEntrada", false),
};

// A stored value other than the default, in the stored form.
QString OutroValor(const Propriedade& p) {
    switch (p.tipo) {
        case Tipo::Texto:
            // The property's name makes the value different for each row, and the ç also tests the
            // encoding.
            return QString::fromUtf8("Valor ç de ") + p.nome;
        case Tipo::Inteiro:
            // Differs from every integer default in the table, so a getter that ignored the file
            // would be noticed.
            return "4321";
        case Tipo::Booleano:
            // The opposite of the default, since a bool has only one other value.
            return p.padrao == "1" ? "0" : "1";
        case Tipo::Data:
            // 5 March 2024 in the dd/MM/yyyy form that the fixture sets. It is compared with the
            // raw text in the file, so the zeros at the front count too.
            return "05/03/2024";
    }
    // Reached by none of the four kinds; it gives the function a result on all paths.
    return QString();
}

// The fixture derives from the plain Test class, so the parameter support is added as a second
// base. Each row thus gets its own SetUp, with a new folder.
class ConfigIniProperties : public ConfigIniTest,
                            public ::testing::WithParamInterface<Propriedade> {};

TEST_P(ConfigIniProperties, DefaultAndRoundTripThroughItsOwnKey) {
    const Propriedade& p = GetParam();
    TConfigINI config(path_);
    // No file exists yet, so this is the default of the property itself.
    EXPECT_EQ(p.ler(config), p.padrao);

    const QString valor = OutroValor(p);
    if (p.gravar) {
        p.gravar(config, valor);
    } else {
        // The read-only rows have an empty gravar, and calling it would throw. Writing the raw key
        // instead still tests that the getter reads the right place.
        config.WriteString(p.secao, p.chave, valor);  // read only: written by hand
    }
    // The fallback text is not a value that any row stores, so a setter that wrote to another key
    // is told apart from a wrong value.
    EXPECT_EQ(config.ReadString(p.secao, p.chave, "<ausente>"), valor);
    EXPECT_EQ(p.ler(config), valor);
    // The file must hold exactly one section with one key. This also shows that reading the
    // default earlier left nothing behind.
    EXPECT_EQ(config.ReadSections(), QStringList({p.secao}));
    EXPECT_EQ(config.ReadSection(p.secao), QStringList({p.chave}));
    // No other property moved (CaminhoArquivoTCP and TCP.Caminho share their key).
    for (const Propriedade& outra : kPropriedades) {
        // At least one side is made a QString so that the texts are compared; two char pointers
        // would be compared by address.
        const bool mesmaChave = QString(outra.secao) == p.secao && QString(outra.chave) == p.chave;
        if (!mesmaChave) {
            EXPECT_EQ(outra.ler(config), outra.padrao) << outra.nome << " moved";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ConfigIniProperties, ::testing::ValuesIn(kPropriedades),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "AcessoBanco.Servidor" becomes "AcessoBanco_Servidor". The names
                             // must stay unique after the replacement.
                             return QString(info.param.nome).replace('.', '_').toStdString();
                         });

}  // namespace
}  // namespace framework
