/*
 * Exercises the writer base against exact XML text, alert lists and composed descriptions, then
 * proves the IBS/CBS groups in signed documents checked against the national schema. Most cases
 * share a fixture that ties a test provider, a document and a writer together, and a derived
 * writer opens the protected helpers to them. The writer reads its document through a pointer and
 * gathers alerts across calls, so a case fills the document first, calls one generator and then
 * compares both the text and the alerts. The last part builds one certificate for its suite and
 * runs each document through signing, signature check and schema validation.
 */
#include "nfse/library/xml/core/nfse_wclass.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <functional>

#include "bo_caminhos.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "nfse/library/config/testing/provedor_teste.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/model/core/testing/falha_teste.h"
#include "nfse/library/xml/core/testing/assinante_teste.h"
#include "nfse/library/xml/core/testing/dps_minima_teste.h"

namespace nfse::library {
namespace {

using dfe::TFxXmlNode;
using platform::base::Currency;

// Lets the cases write amounts as plain literals, down to the 0.0001 used as a unit price below.
Currency Valor(double v) {
    return Currency::FromDoubleBankers(v);
}

// The base with its protected helpers in reach.
class Escritor : public TNFSeWClass {
public:
    using TNFSeWClass::CarregarIniParamsTab;
    using TNFSeWClass::FpIniParamsTabCarregado;
    using TNFSeWClass::FpVersaoNT;
    using TNFSeWClass::GerarDiscriminacao;
    using TNFSeWClass::IniParamsTabW;
    using TNFSeWClass::ItemListaServicoDescricao;
    using TNFSeWClass::ObterNomeMunicipioUF;
    using TNFSeWClass::TNFSeWClass;

    // The element's text, or "(nenhum)", as gtest prints it.
    static std::string Xml(const std::unique_ptr<TFxXmlNode>& no) {
        // A null node maps to a text that no element can produce, so an unexpected null fails the
        // comparison instead of being dereferenced.
        return no ? no->OuterXml().toStdString() : std::string("(nenhum)");
    }
};

// The provider is declared before the writer, which keeps a pointer to it and must be destroyed
// first. The alert format set here gives the ID, tag and message parts that the expected alert
// strings in the cases are built from.
struct EscritorBase : ::testing::Test {
    EscritorBase() {
        w.NFSe = &nfse;
        w.Opcoes().FormatoAlerta = QStringLiteral("%ID%|%TAG%|%MSG%");
    }
    teste::ProvedorTeste provedor;
    TNFSe nfse;
    Escritor w{&provedor};
};

// Both INI methods of the IBS/CBS group end in the message of GerarIni, not in one with their own
// name. The class name in the texts is the base's, because Escritor does not override NomeClasse.
TEST_F(EscritorBase, GerarXmlAndTheIniFormsAreNotImplementedInTheBase) {
    const auto mensagem = teste::MensagemDaFalha<EFxNFSeException>;
    EXPECT_EQ(mensagem([&] { w.GerarXml(); }), "TNFSeWClass.GerarXml, não implementado");
    EXPECT_EQ(mensagem([&] { w.GerarIni(); }), "TNFSeWClass.GerarIni, não implementado");
    EXPECT_EQ(mensagem([&] { w.GerarIniIBSCBSDPS(nfse.IBSCBS); }),
              "TNFSeWClass.GerarIni, não implementado");
    EXPECT_EQ(mensagem([&] { w.GerarIniValoresIBSCBS(nfse.IBSCBS.valores); }),
              "TNFSeWClass.GerarIni, não implementado");
}

TEST_F(EscritorBase, ConfiguracaoFollowsTheProviderParametersAndRestoresEveryDefault) {
    struct Caso {
        const char* params;
        TFormatoItemListaServico formato;
        dfe::TFxTipoCampo aliq;
        bool div100;
    };
    using F = TFormatoItemListaServico;
    using C = dfe::TFxTipoCampo;
    // Parameters are separated by a vertical bar and may carry a value after a colon.
    // NaoFormatarItemServico is also the beginning of a longer name, so the second and third rows
    // show that whole names are matched. The fifth row gives two formats at once and expects
    // filsNaoSeAplica to win.
    const Caso casos[] = {
        {"", F::filsComFormatacao, C::tcDe4, false},
        {"NaoFormatarItemServico", F::filsSemFormatacao, C::tcDe4, false},
        {"NaoFormatarItemServicoSemZeroEsquerda", F::filsSemFormatacaoSemZeroEsquerda, C::tcDe4,
         false},
        {"FormatarItemServicoSemZeroEsquerda", F::filsComFormatacaoSemZeroEsquerda, C::tcDe4,
         false},
        {"FormatarItemServicoNaoSeAplica|NaoFormatarItemServico", F::filsNaoSeAplica, C::tcDe4,
         false},
        {"Aliquota2Casas", F::filsComFormatacao, C::tcDe2, false},
        {"Dividir100:1", F::filsComFormatacao, C::tcDe4, true},
    };
    for (const Caso& c : casos) {
        // A new provider and writer for each row, so the parameters of one row cannot leak into
        // the next.
        teste::ProvedorTeste p;
        p.ConfigGeral().Params().SetAsString(QString::fromUtf8(c.params));
        Escritor e(&p);
        // These five settings are moved away from their defaults on purpose; without that, the
        // checks below would pass even if Configuracao restored nothing.
        e.NrOcorrindFinal = 1;
        e.TagIBSCBS = QStringLiteral("x");
        e.GerarDest = false;
        e.TamMinimo = 5;
        e.FormatoEmissao = C::tcDat;
        e.Configuracao();
        SCOPED_TRACE(c.params);
        EXPECT_EQ(e.FormatoItemListaServico, c.formato);
        EXPECT_EQ(e.FormatoAliq, c.aliq);
        EXPECT_EQ(e.DivAliq100, c.div100);
        EXPECT_EQ(e.NrOcorrindFinal, 0);
        EXPECT_EQ(e.NrOcorrtpOper, 0);
        EXPECT_EQ(e.NrOcorrcCredPres, 0);
        EXPECT_EQ(e.NrOcorrindDest, 1);
        EXPECT_EQ(e.TagIBSCBS, "IBSCBS");
        EXPECT_EQ(e.TagCST, "CST");
        EXPECT_EQ(e.TagCSTReg, "CSTReg");
        EXPECT_TRUE(e.GerarDest && e.GerarImovel && e.GerargReeRepRes && e.GerarTribRegular &&
                    e.GerargDif);
        EXPECT_EQ(e.TamMinimo, 1);
        EXPECT_EQ(e.FormatoEmissao, C::tcDatHor);
    }
}

TEST_F(EscritorBase, TheServiceCodeTableComesFromTheProgramOrTheConfiguredFile) {
    // A configured path that does not exist is not an error: the table then comes from the program
    // itself, as the section count shows.
    provedor.ConfigGeral().IniTabServicos = QStringLiteral("/nao/existe/TabServicos.ini");
    w.CarregarIniParamsTab(true);
    EXPECT_TRUE(w.FpIniParamsTabCarregado);
    EXPECT_EQ(w.IniParamsTabW.ReadSections().size(), 535);  // 200 LC 116 and 335 national
    // Four-digit and six-digit codes are separate entries: 01.01 has no final full stop in its
    // description, 01.01.01 has one. The lookup takes a code with dots or, as 990101 shows,
    // without them.
    EXPECT_EQ(w.ItemListaServicoDescricao(QStringLiteral("01.01")),
              "Análise e desenvolvimento de sistemas");
    EXPECT_TRUE(w.ItemListaServicoDescricao(QStringLiteral("11.05")).startsWith("Serviços"));
    EXPECT_EQ(w.ItemListaServicoDescricao(QStringLiteral("01.01.01")),
              "Análise e desenvolvimento de sistemas.");
    EXPECT_EQ(w.ItemListaServicoDescricao(QStringLiteral("990101")),
              "Serviços sem a incidência de ISSQN e ICMS");
    // A quoted description with ";" kept whole.
    EXPECT_TRUE(
        w.ItemListaServicoDescricao(QStringLiteral("25.01")).contains("; aluguel de capela"));
    // An unknown code gives an empty description, not an exception.
    EXPECT_EQ(w.ItemListaServicoDescricao(QStringLiteral("98.98")), "");

    // Loaded once: a second call with true reads nothing again.
    w.ParamsTabW.clear();
    w.CarregarIniParamsTab(true);
    EXPECT_EQ(w.IniParamsTabW.ReadSections().size(), 535);

    // The directory and its file are deleted when this object goes out of scope, so the second
    // writer has to load its table within this test.
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("TabServicos.ini"));
    {
        // The inner block closes the file on leaving it, which flushes the text before the writer
        // reads it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("; propria\r\n[0101]\r\nDescricao=Minha descricao\r\n");
    }
    // The blanks around the path must be trimmed before the file is opened.
    provedor.ConfigGeral().IniTabServicos = QStringLiteral("  ") + arquivo + QStringLiteral(" ");
    Escritor outro(&provedor);
    outro.CarregarIniParamsTab(true);
    // A configured file replaces the program's table instead of adding to it: 0101 gives the text
    // of the file, and 0102, which the file lacks, gives nothing.
    EXPECT_EQ(outro.ItemListaServicoDescricao(QStringLiteral("0101")), "Minha descricao");
    EXPECT_EQ(outro.ItemListaServicoDescricao(QStringLiteral("0102")), "");
}

TEST_F(EscritorBase, CityNameAndStateComeFromTheProviderIni) {
    platform::base::TMemIniFile ini(QStringList{"[3550308]", "Nome=São Paulo", "UF=SP"});
    // The writer stores the pointer without owning the object, so the INI must live as long as the
    // lookups that follow.
    w.IniParams = &ini;
    QString uf, nome;
    w.ObterNomeMunicipioUF(3550308, uf, nome);
    EXPECT_EQ(uf, "SP");
    EXPECT_EQ(nome, "São Paulo");
    // The variables still hold SP and São Paulo from the first lookup; a city that is absent has
    // to clear them, not leave the old values.
    w.ObterNomeMunicipioUF(1, uf, nome);
    EXPECT_EQ(uf + nome, "");
}

// ---- the description from the service items ----

void DoisItens(TNFSe& n) {
    // The plain item: a code without a dot, whole and half amounts, and no discount.
    auto& a = n.Servico.ItemServico.New();
    a.Descricao = QStringLiteral("A");
    a.ItemListaServico = QStringLiteral("0107");
    a.Quantidade = Valor(2);
    a.ValorUnitario = Valor(10.5);
    a.ValorTotal = Valor(21);
    a.BaseCalculo = Valor(21);
    a.Aliquota = Valor(5);
    // The awkward item: quotes, a backslash and a line break in the text, a dotted code, a very
    // small price, a negative total and a discount, with base and rate left unset.
    auto& b = n.Servico.ItemServico.New();
    b.Descricao = QStringLiteral("Diz \"olá\"\\\nfim");
    b.ItemListaServico = QStringLiteral("01.02");
    b.Quantidade = Valor(1.25);
    b.ValorUnitario = Valor(0.0001);
    b.ValorTotal = Valor(-3);
    b.DescontoIncondicionado = Valor(1.5);
}

TEST_F(EscritorBase, DiscriminacaoInItsThreeForms) {
    provedor.ConfigGeral().QuebradeLinha = QStringLiteral("|");
    nfse.Servico.Discriminacao = QStringLiteral("antes");
    w.FormatoDiscriminacao = TFormatoDiscriminacao::fdTabulado;
    w.GerarDiscriminacao();
    EXPECT_EQ(nfse.Servico.Discriminacao, "antes");  // no items: untouched

    DoisItens(nfse);
    w.GerarDiscriminacao();
    // In the tabulated form the item code and the text stay exactly as given, with no escaping of
    // quotes or backslash. Amounts lose their trailing zeros, so 10.5 is not padded, and unset
    // ones appear as 0.
    EXPECT_EQ(nfse.Servico.Discriminacao,
              "{[[Descricao=A][ItemServico=0107][Quantidade=2][ValorUnitario=10.5]"
              "[ValorServico=21][ValorBaseCalculo=21][Aliquota=5][DescontoIncondicionado=0]]"
              "[[Descricao=Diz \"olá\"\\\nfim][ItemServico=01.02][Quantidade=1.25]"
              "[ValorUnitario=0.0001][ValorServico=-3][ValorBaseCalculo=0][Aliquota=0]"
              "[DescontoIncondicionado=1.5]]}");
    // The tabulated form follows the writer's decimal character, so 10.5 turns into 10,5; the JSON
    // case below sets the same option and expects a point.
    w.Opcoes().DecimalChar = QLatin1Char(',');
    w.GerarDiscriminacao();
    EXPECT_TRUE(nfse.Servico.Discriminacao.contains("[ValorUnitario=10,5]"));

    // The two formats give the same result: each description preceded by the configured line
    // break, here a vertical bar. The text equals the new composition alone, so a run replaces the
    // previous description instead of extending it.
    for (auto f : {TFormatoDiscriminacao::fdNenhum, TFormatoDiscriminacao::fdConsolidado}) {
        w.FormatoDiscriminacao = f;
        w.GerarDiscriminacao();
        EXPECT_EQ(nfse.Servico.Discriminacao, "|A|Diz \"olá\"\\\nfim");
    }
}

TEST_F(EscritorBase, DiscriminacaoAsJsonIsValidUnderABrazilianLocale) {
    const QLocale antes;
    // Both the Qt and the C locale are switched, since number formatting may go through either,
    // and a decimal comma would make the JSON invalid.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The result is copied into a string because setlocale returns a pointer to storage that the
    // next call may overwrite. If the Brazilian locale is not installed, the following call fails
    // and leaves the C locale unchanged.
    const std::string numerico = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "pt_BR.UTF-8");
    DoisItens(nfse);
    w.Opcoes().DecimalChar = QLatin1Char(',');
    w.FormatoDiscriminacao = TFormatoDiscriminacao::fdJson;
    w.GerarDiscriminacao();
    // Restored before the first assertion, because a failing ASSERT leaves the function at once
    // and would pass the changed locale on to later tests.
    QLocale::setDefault(antes);
    std::setlocale(LC_NUMERIC, numerico.c_str());

    const QString& t = nfse.Servico.Discriminacao;
    // Numbers must stand unquoted and with a point, despite the comma in DecimalChar. Only the
    // beginning is compared as text; the awkward second item is checked after parsing.
    EXPECT_TRUE(t.startsWith(
        "[{\"Descricao\":\"A\",\"ItemServico\":\"0107\",\"Quantidade\":2,\"ValorUnitario\":10.5,"
        "\"ValorServico\":21,\"ValorBaseCalculo\":21,\"Aliquota\":5},{"))
        << t.toStdString();
    QJsonParseError erro;
    const QJsonDocument d = QJsonDocument::fromJson(t.toUtf8(), &erro);
    ASSERT_EQ(erro.error, QJsonParseError::NoError) << t.toStdString();
    const QJsonArray itens = d.array();
    ASSERT_EQ(itens.size(), 2);
    const QJsonObject b = itens[1].toObject();
    // Parsing the text back proves the escaping: quotes, backslash and line break return as they
    // were.
    EXPECT_EQ(b["Descricao"].toString(), "Diz \"olá\"\\\nfim");
    EXPECT_EQ(b["ItemServico"].toString(), "01.02");
    EXPECT_DOUBLE_EQ(b["Quantidade"].toDouble(), 1.25);
    EXPECT_DOUBLE_EQ(b["ValorUnitario"].toDouble(), 0.0001);
    EXPECT_DOUBLE_EQ(b["ValorServico"].toDouble(), -3);
    // The JSON form carries no discount, although this item has 1.5 and the tabulated form shows
    // it.
    EXPECT_FALSE(b.contains("DescontoIncondicionado"));
}

// ---- municipal-layout helpers ----

TEST(EscritorBaseMunicipal, FormatarItemServicoInItsFiveForms) {
    using F = TFormatoItemListaServico;
    struct Caso {
        const char* codigo;
        F formato;
        const char* esperado;
    };
    // Codes are padded to an even layout before dots go in: 107 becomes 0107 and then 01.07, and
    // 10101 becomes 010101 and then 01.01.01. The forms without the left zero remove it
    // afterwards, so 14.01 stays as it is. An empty code still gives 00.00, and filsNaoSeAplica
    // returns the input untouched, blanks and letters included.
    const Caso casos[] = {
        {"107", F::filsComFormatacao, "01.07"},
        {"0107", F::filsSemFormatacao, "0107"},
        {"1.07", F::filsComFormatacaoSemZeroEsquerda, "1.07"},
        {"01.07", F::filsSemFormatacaoSemZeroEsquerda, "107"},
        {" 1.7x", F::filsNaoSeAplica, " 1.7x"},
        {"10101", F::filsComFormatacao, "01.01.01"},
        {"010101", F::filsSemFormatacaoSemZeroEsquerda, "10101"},
        {"14.01", F::filsComFormatacaoSemZeroEsquerda, "14.01"},
        {"", F::filsComFormatacao, "00.00"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TNFSeWClass::FormatarItemServico(QString::fromUtf8(c.codigo), c.formato),
                  c.esperado)
            << c.codigo;
    // A fraction such as 0.05 is read as 5 percent, while 2 is taken as a percentage already. With
    // the second argument true the result goes the other way, from 5 to 0.05.
    EXPECT_DOUBLE_EQ(TNFSeWClass::NormatizarAliquota(0.05), 5);
    EXPECT_DOUBLE_EQ(TNFSeWClass::NormatizarAliquota(5, true), 0.05);
    EXPECT_DOUBLE_EQ(TNFSeWClass::NormatizarAliquota(2), 2);
}

TEST_F(EscritorBase, IdsCpfCnpjAndFileName) {
    // The hyphen must vanish from the number: prefix, 123 and series A1 form Rps_123A1. The second
    // call replaces the identifier set by the first, with another prefix.
    nfse.IdentificacaoRps.Numero = QStringLiteral("1-23");
    nfse.IdentificacaoRps.Serie = QStringLiteral("A1");
    w.DefinirIDRps();
    EXPECT_EQ(nfse.InfID.ID, "Rps_123A1");
    w.DefinirIDDeclaracao();
    EXPECT_EQ(nfse.InfID.ID, "Dec_123A1");

    // The length without punctuation picks the inner tag, 14 characters for Cnpj and 11 for Cpf.
    EXPECT_EQ(Escritor::Xml(w.GerarCPFCNPJ(QStringLiteral("12.345.678/0001-95"))),
              "<CpfCnpj><Cnpj>12345678000195</Cnpj></CpfCnpj>");
    EXPECT_EQ(Escritor::Xml(w.GerarCPFCNPJ(QStringLiteral("123.456.789-09"))),
              "<CpfCnpj><Cpf>12345678909</Cpf></CpfCnpj>");
    // Letters in the CNPJ are kept and raised to upper case.
    EXPECT_EQ(Escritor::Xml(w.GerarCNPJ(QStringLiteral("ab.345.678/0001-95"))),
              "<Cnpj>AB345678000195</Cnpj>");
    // The list must still be empty here, so that the alert compared next can come from the short
    // number alone. Three digits are handled as a Cpf and reported as below the minimum.
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty()) << w.ListaDeAlertas().join('\n').toStdString();
    w.GerarCPFCNPJ(QStringLiteral("123"));
    EXPECT_EQ(w.ListaDeAlertas(),
              QStringList{"#34|Cpf|Tamanho menor que o mínimo permitido [123]"});

    // The letters in front of the key do not reach the file name; just the digits and the
    // extension remain.
    nfse.InfID.ID = QStringLiteral("DPS355030821234567800019500001000000000000042");
    EXPECT_EQ(w.ObterNomeArquivo(), "355030821234567800019500001000000000000042.xml");
}

TEST_F(EscritorBase, LinkedPaymentsWithOneAlertOverNinetyNine) {
    TgPgtoVinc g;
    EXPECT_EQ(w.GerarXMLgPgtoVinc(g), nullptr);
    auto& p = g.pgto.New();
    p.nPag = 1;
    p.idTransacao = QStringLiteral("T1");
    p.tpMeioPgto = QStringLiteral("17");
    p.CNPJReceb = QStringLiteral("12.345.678/0001-95");
    p.CNPJBasePSP = QStringLiteral("12345678");
    EXPECT_EQ(Escritor::Xml(w.GerarXMLgPgtoVinc(g)),
              "<gPgtoVinc><pgto nPag=\"1\" idTransacao=\"T1\"><tpMeioPgto>17</tpMeioPgto>"
              "<CNPJReceb>12345678000195</CNPJReceb><CNPJBasePSP>12345678</CNPJBasePSP></pgto>"
              "</gPgtoVinc>");
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty());
    // Adds 99 payments to the first one and so reaches 100, one over the limit. They have a number
    // but no other data.
    for (int i = 2; i <= 100; ++i) {
        auto& q = g.pgto.New();
        q.nPag = i;
    }
    const auto no = w.GerarXMLgPgtoVinc(g);
    ASSERT_TRUE(no);
    EXPECT_EQ(no->Childrens().Count(), 100);
    // The nearly empty payments raise alerts for their own missing fields, so the list is filtered
    // for the maximum message instead of being compared as a whole.
    EXPECT_EQ(w.ListaDeAlertas().filter("Máximo").size(), 1);
    EXPECT_TRUE(w.ListaDeAlertas().contains(
        "#42|pgto|Número de ocorrências maior que o máximo permitido - Máximo 99"));
}

TEST_F(EscritorBase, IbsCbsGroupOfAnNfse) {
    // The state and federal reductions and pRedutor stay at zero and must be missing from the
    // text, while the municipal reduction of 10 must appear. The unset municipal rates show that a
    // required zero is written as 0.00.
    TIBSCBSNfse g;
    g.cLocalidadeIncid = 3550308;
    g.xLocalidadeIncid = QStringLiteral("Sao Paulo");
    g.valores.vBC = Valor(100);
    g.valores.uf.pIBSUF = Valor(0.1);
    g.valores.uf.pAliqEfetUF = Valor(0.1);
    g.valores.mun.pRedAliqMun = Valor(10);
    g.valores.fed.pCBS = Valor(0.9);
    g.valores.fed.pAliqEfetCBS = Valor(0.9);
    g.totCIBS.vTotNF = Valor(101);
    g.totCIBS.gIBS.vIBSTot = Valor(0.1);
    g.totCIBS.gIBS.gIBSUFTot.vIBSUF = Valor(0.1);
    g.totCIBS.gCBS.vCBS = Valor(0.9);
    EXPECT_EQ(Escritor::Xml(w.GerarXMLIBSCBSNFSe(g)),
              "<IBSCBS><cLocalidadeIncid>3550308</cLocalidadeIncid>"
              "<xLocalidadeIncid>Sao Paulo</xLocalidadeIncid><valores><vBC>100.00</vBC>"
              "<uf><pIBSUF>0.10</pIBSUF><pAliqEfetUF>0.10</pAliqEfetUF></uf>"
              "<mun><pIBSMun>0.00</pIBSMun><pRedAliqMun>10.00</pRedAliqMun>"
              "<pAliqEfetMun>0.00</pAliqEfetMun></mun>"
              "<fed><pCBS>0.90</pCBS><pAliqEfetCBS>0.90</pAliqEfetCBS></fed></valores>"
              "<totCIBS><vTotNF>101.00</vTotNF><gIBS><vIBSTot>0.10</vIBSTot>"
              "<gIBSUFTot><vIBSUF>0.10</vIBSUF></gIBSUFTot><gIBSMunTot><vIBSMun>0.00</vIBSMun>"
              "</gIBSMunTot></gIBS><gCBS><vCBS>0.90</vCBS></gCBS></totCIBS></IBSCBS>");
}

// ---- the IBS/CBS group of a DPS ----

void Basico(TIBSCBSDPS& g) {
    // The least a group needs to come out without alerts: clearing cIndOp, as the next case does,
    // is enough to raise one.
    g.cIndOp = QStringLiteral("100301");
    g.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
    g.valores.trib.gIBSCBS.cClassTrib = QStringLiteral("000001");
}

TEST_F(EscritorBase, IbsCbsGroupOfADpsWithItsOccurrenceSettings) {
    Basico(nfse.IBSCBS);
    // tpOper, tpEnteGov and cCredPres have no text in a default group and an occurrence of 0, so
    // they are absent, whereas the defaults of finNFSe, indFinal and indDest do convert to text.
    EXPECT_EQ(Escritor::Xml(w.GerarXMLIBSCBSDPS(nfse.IBSCBS)),
              "<IBSCBS><finNFSe>0</finNFSe><indFinal>1</indFinal><cIndOp>100301</cIndOp>"
              "<indDest>0</indDest>"
              "<valores><trib><gIBSCBS><CST>000</CST><cClassTrib>000001</cClassTrib></gIBSCBS>"
              "</trib></valores></IBSCBS>");
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty());

    // Under a technical note the note's writer carries finNFSe; the switches and names apply.
    w.FpVersaoNT = TVersaoNTPadraoNacional::ntPN009v101;
    w.NrOcorrindFinal = 1;
    // With 1, the missing credit code turns into an empty element and an alert, where 0 left it
    // out silently.
    w.NrOcorrcCredPres = 1;
    w.TagIBSCBS = QStringLiteral("ibscbs");
    w.TagCST = QStringLiteral("cst");
    nfse.IBSCBS.cIndOp.clear();
    nfse.IBSCBS.tpEnteGov = dfe::TtpEnteGov::tcgUniao;
    EXPECT_EQ(Escritor::Xml(w.GerarXMLIBSCBSDPS(nfse.IBSCBS)),
              "<ibscbs><indFinal>1</indFinal><cIndOp></cIndOp><tpEnteGov>1</tpEnteGov>"
              "<indDest>0</indDest><valores><trib><gIBSCBS><cst>000</cst>"
              "<cClassTrib>000001</cClassTrib><cCredPres></cCredPres></gIBSCBS>"
              "</trib></valores></ibscbs>");
    // The alerts stand in the order in which the fields were written, cIndOp before the nested
    // cCredPres.
    EXPECT_EQ(w.ListaDeAlertas(), (QStringList{"#1|cIndOp|Nenhum valor informado",
                                               "#1|cCredPres|Nenhum valor informado"}));
}

TEST_F(EscritorBase, RecipientPropertyAndAddressRules) {
    TDadosdaPessoa dest;
    // The name is still empty, so this also shows that the method writes a required xNome without
    // text and, with no city or country, no end element.
    dest.CNPJCPF = QStringLiteral("123.456.789-09");
    EXPECT_EQ(w.GerarXMLDestinatario(dest)->OuterXml(),
              "<dest><CPF>12345678909</CPF><xNome></xNome></dest>");
    // The CPF has to be cleared first, since the NIF is looked at only when CNPJCPF is empty.
    dest.CNPJCPF.clear();
    dest.NIF = QStringLiteral("N1");
    dest.xNome = QStringLiteral("Fulano");
    dest.ender.endNac.cMun = 3550308;  // no CEP: an end without endNac
    dest.ender.xLgr = QStringLiteral("Rua A");
    dest.ender.nro = QStringLiteral("1");
    dest.ender.xBairro = QStringLiteral("Centro");
    dest.fone = QStringLiteral("1133334444");
    EXPECT_EQ(w.GerarXMLDestinatario(dest)->OuterXml(),
              "<dest><NIF>N1</NIF><xNome>Fulano</xNome><end><xLgr>Rua A</xLgr><nro>1</nro>"
              "<xBairro>Centro</xBairro></end><fone>1133334444</fone></dest>");
    // With no document number of either kind the choice falls to cNaoNIF. The city code is cleared
    // as well, because it would win over the foreign address.
    dest.NIF.clear();
    dest.ender.endNac.cMun = 0;
    // This code converts to BR although the city is Lisbon; the country and the city are not
    // checked against each other.
    dest.ender.endExt.cPais = 1058;  // foreign address
    dest.ender.endExt.cEndPost = QStringLiteral("1000");
    dest.ender.endExt.xCidade = QStringLiteral("Lisboa");
    dest.ender.endExt.xEstProvReg = QStringLiteral("LX");
    EXPECT_EQ(w.GerarXMLDestinatario(dest)->OuterXml(),
              "<dest><cNaoNIF>0</cNaoNIF><xNome>Fulano</xNome><end><endExt><cPais>BR</cPais>"
              "<cEndPost>1000</cEndPost><xCidade>Lisboa</xCidade><xEstProvReg>LX</xEstProvReg>"
              "</endExt><xLgr>Rua A</xLgr><nro>1</nro><xBairro>Centro</xBairro></end>"
              "<fone>1133334444</fone></dest>");
    dest.ender.endExt.cPais = 0;
    dest.ender.endNac.cMun = 3550308;
    dest.ender.endNac.CEP = QStringLiteral("01001000");
    EXPECT_TRUE(w.GerarXMLDestinatario(dest)->OuterXml().contains(
        "<end><endNac><cMun>3550308</cMun><CEP>01001000</CEP></endNac><xLgr>"));

    // In the group: no dest without xNome or with GerarDest off; imovel needs CIB or street.
    Basico(nfse.IBSCBS);
    // Starts from an empty recipient, so the name used above cannot let the element through.
    nfse.IBSCBS.dest = TDadosdaPessoa();
    nfse.IBSCBS.dest.CNPJCPF = QStringLiteral("12345678000195");
    nfse.IBSCBS.imovel.inscImobFisc = QStringLiteral("99");
    QString x = w.GerarXMLIBSCBSDPS(nfse.IBSCBS)->OuterXml();
    EXPECT_FALSE(x.contains("<dest>"));
    EXPECT_FALSE(x.contains("<imovel>"));
    nfse.IBSCBS.dest.xNome = QStringLiteral("Beltrano");
    nfse.IBSCBS.imovel.ender.xLgr = QStringLiteral("Rua B");  // street but no CEP: none
    x = w.GerarXMLIBSCBSDPS(nfse.IBSCBS)->OuterXml();
    EXPECT_TRUE(x.contains("<dest><CNPJ>12345678000195</CNPJ><xNome>Beltrano</xNome></dest>"));
    EXPECT_FALSE(x.contains("<imovel>"));
    w.GerarDest = false;
    EXPECT_FALSE(w.GerarXMLIBSCBSDPS(nfse.IBSCBS)->OuterXml().contains("<dest>"));

    TDadosimovel im;
    im.inscImobFisc = QStringLiteral("99");
    EXPECT_EQ(w.GerarXMLImovel(im), nullptr);
    im.cCIB = QStringLiteral("12345678");
    // A CEP beside cCIB must not show up in the result: the property code takes precedence and the
    // address is dropped.
    im.ender.CEP = QStringLiteral("01001000");
    EXPECT_EQ(w.GerarXMLImovel(im)->OuterXml(),
              "<imovel><inscImobFisc>99</inscImobFisc><cCIB>12345678</cCIB></imovel>");
    im.cCIB.clear();
    im.ender.xLgr = QStringLiteral("Rua B");
    im.ender.nro = QStringLiteral("2");
    im.ender.xBairro = QStringLiteral("Bela");
    EXPECT_EQ(w.GerarXMLImovel(im)->OuterXml(),
              "<imovel><inscImobFisc>99</inscImobFisc><end><CEP>01001000</CEP><xLgr>Rua B</xLgr>"
              "<nro>2</nro><xBairro>Bela</xBairro></end></imovel>");
    // Without CEP the foreign part is used, and its endExt has no cPais, unlike that of the
    // recipient.
    im.ender.CEP.clear();
    im.ender.endExt.cEndPost = QStringLiteral("X1");
    im.ender.endExt.xCidade = QStringLiteral("Porto");
    im.ender.endExt.xEstProvReg = QStringLiteral("PT");
    EXPECT_EQ(w.GerarXMLImovel(im)->OuterXml(),
              "<imovel><inscImobFisc>99</inscImobFisc><end><endExt><cEndPost>X1</cEndPost>"
              "<xCidade>Porto</xCidade><xEstProvReg>PT</xEstProvReg></endExt><xLgr>Rua B</xLgr>"
              "<nro>2</nro><xBairro>Bela</xBairro></end></imovel>");
}

TEST_F(EscritorBase, ReferencedKeysAndDocumentsOverTheirMaximaWithOneAlertEach) {
    // One key more than the limit of 99, with the full 50 characters so that the length raises no
    // further alert.
    for (int i = 0; i < 100; ++i)
        nfse.IBSCBS.gRefNFSe.New().refNFSe = QString(50, QLatin1Char('1'));
    const auto ref = w.GerarXMLgRefNFSe(nfse.IBSCBS.gRefNFSe);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->Childrens().Count(), 100);
    EXPECT_EQ(w.ListaDeAlertas(),
              QStringList{"BB02|gRefNFSe|Número de ocorrências maior que o máximo permitido - "
                          "Máximo 99"});

    // The writer keeps its alerts between calls, so the first one is removed to let the second
    // comparison see the document limit alone.
    w.ListaDeAlertas().clear();
    for (int i = 0; i < 1001; ++i) {
        // The documents go into the fixture's nfse because GerarXMLgReeRepRes reads them from the
        // writer's document. The required fields are filled, so 1001 items raise nothing but the
        // limit alert.
        auto& d = nfse.IBSCBS.valores.gReeRepRes.documentos.New();
        d.docOutro.nDoc = QStringLiteral("N");
        d.docOutro.xDoc = QStringLiteral("X");
        d.dtEmiDoc = 46000;
        d.dtCompDoc = 46000;
        d.vlrReeRepRes = Valor(1);
    }
    const auto docs = w.GerarXMLgReeRepRes();
    EXPECT_EQ(docs.size(), 1001u);
    EXPECT_EQ(w.ListaDeAlertas(),
              QStringList{"#1|documentos|Número de ocorrências maior que o máximo permitido - "
                          "Máximo 1000"});
    // Day 46000 comes out as 2025-12-09, and a type left at its default as 01; the optional
    // xTpReeRepRes is absent.
    EXPECT_EQ(docs[0]->OuterXml(),
              "<documentos><docOutro><nDoc>N</nDoc><xDoc>X</xDoc></docOutro>"
              "<dtEmiDoc>2025-12-09</dtEmiDoc><dtCompDoc>2025-12-09</dtCompDoc>"
              "<tpReeRepRes>01</tpReeRepRes><vlrReeRepRes>1.00</vlrReeRepRes></documentos>");
    // The switch is tested inside GerarXMLValoresIBSCBS, not in the method that builds the
    // documents, so the check has to go through the former.
    w.GerargReeRepRes = false;
    EXPECT_FALSE(w.GerarXMLValoresIBSCBS(nfse.IBSCBS.valores)->OuterXml().contains("gReeRep"));
}

TEST_F(EscritorBase, RegularTaxationAndDeferralConditions) {
    struct Caso {
        TCSTIBSCBS cstReg;
        const char* classReg;
        double pDifMun;
        bool gerarTrib, gerarDif;
        bool temTrib, temDif;
    };
    // The first two rows leave out one half of the regular taxation, its CST or its class, and
    // either gap drops the group. The fourth repeats the data of the third with both switches off.
    // The last uses 0.01 to show how little makes the deferral appear.
    const Caso casos[] = {
        {TCSTIBSCBS::cstNenhum, "000001", 0, true, true, false, false},
        {TCSTIBSCBS::cst000, "", 0, true, true, false, false},
        {TCSTIBSCBS::cst000, "000001", 1, true, true, true, true},
        {TCSTIBSCBS::cst000, "000001", 1, false, false, false, false},
        {TCSTIBSCBS::cst200, "200001", 0.01, true, true, true, true},
    };
    for (const Caso& c : casos) {
        // The group is new for each row, but the writer is shared, so both switches are set again
        // every time.
        TgIBSCBS g;
        g.CST = TCSTIBSCBS::cst510;
        g.cClassTrib = QStringLiteral("510001");
        g.gTribRegular.CSTReg = c.cstReg;
        g.gTribRegular.cClassTribReg = QString::fromUtf8(c.classReg);
        g.gDif.pDifMun = Valor(c.pDifMun);
        w.GerarTribRegular = c.gerarTrib;
        w.GerargDif = c.gerarDif;
        const QString x = w.GerarXMLgIBSCBS(g)->OuterXml();
        EXPECT_EQ(x.contains("<gTribRegular><CSTReg>"), c.temTrib) << x.toStdString();
        // Just pDifMun is filled, so finding pDifUF with 0.00 in front of it proves that the
        // percentages are written together.
        EXPECT_EQ(x.contains("<gDif><pDifUF>0.00</pDifUF><pDifMun>"), c.temDif) << x.toStdString();
    }
}

// ---- the groups in a signed DPS against the national schema ----

class DpsAssinada : public ::testing::Test {
protected:
    // Runs once before the tests of this class, which share the certificate and the signer through
    // static members.
    static void SetUpTestSuite() {
        fabrica_ = new dfe::testing::FabricaCertificados;
        ssl_ = new dfe::TDFeSSL;
        teste::PrepararAssinante(*ssl_, fabrica_->Gerar({}, "1234").pfx);
    }
    static void TearDownTestSuite() {
        delete ssl_;
        delete fabrica_;
    }
    // The DPS signed over infDPS; empty with the schema's message when it is refused.
    static QString Validar(const QString& serie, const QString& ibscbs, QString& erro) {
        // Signing comes before the schema check, so the validated text is the complete document
        // with its signature. The signature is verified on the way, and erro receives the schema's
        // reason when the result is empty.
        const QString dps = teste::DpsMinima(serie, ibscbs);
        const QString assinado =
            ssl_->Assinar(dps, QStringLiteral("DPS"), QStringLiteral("infDPS"));
        QString msg;
        // An EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns a string.
        EXPECT_TRUE(ssl_->VerificarAssinatura(assinado, msg, QStringLiteral("infDPS")))
            << msg.toStdString();
        if (!ssl_->Validar(assinado, bo_caminhos::NFSE_SCHEMAS_DIR() + "/DPS_v1.01.xsd", erro))
            return QString();
        return assinado;
    }
    static dfe::testing::FabricaCertificados* fabrica_;
    static dfe::TDFeSSL* ssl_;
};
// Static members of a class need this definition outside it; the pointers stay null until
// SetUpTestSuite runs.
dfe::testing::FabricaCertificados* DpsAssinada::fabrica_ = nullptr;
dfe::TDFeSSL* DpsAssinada::ssl_ = nullptr;

TEST_F(DpsAssinada, TheSeriesPatternTakesDigitsAndRefusesLetters) {
    // Leading zeros are accepted, as 00001 shows.
    for (const char* serie : {"1", "00001", "900"}) {
        QString erro;
        EXPECT_FALSE(Validar(QString::fromUtf8(serie), QString(), erro).isEmpty())
            << serie << ": " << erro.toStdString();
    }
    QString erro;
    EXPECT_TRUE(Validar(QStringLiteral("A1"), QString(), erro).isEmpty());
    // The message must name the field, so that a refusal for some other reason does not pass as
    // the series pattern.
    EXPECT_TRUE(erro.contains("serie")) << erro.toStdString();
}

TEST_F(DpsAssinada, EveryIbsCbsGroupOfTheBaseValidates) {
    teste::ProvedorTeste provedor;
    TNFSe nfse;
    Escritor w(&provedor);
    w.NFSe = &nfse;
    TIBSCBSDPS& g = nfse.IBSCBS;
    Basico(g);
    g.indFinal = TindFinal::ifSim;
    g.tpOper = TtpOperGovNFSe::togFornecimento;
    g.tpEnteGov = dfe::TtpEnteGov::tcgMunicipios;
    g.gRefNFSe.New().refNFSe = QString(50, QLatin1Char('1'));
    g.indDest = TindDest::idTomadorAdquirenteIguais;
    g.dest.CNPJCPF = QStringLiteral("12345678000195");
    g.dest.xNome = QStringLiteral("Destinatário");
    g.dest.ender.endNac.cMun = 3550308;
    g.dest.ender.endNac.CEP = QStringLiteral("01001000");
    g.dest.ender.xLgr = QStringLiteral("Rua A");
    g.dest.ender.nro = QStringLiteral("1");
    g.dest.ender.xBairro = QStringLiteral("Centro");
    g.dest.email = QStringLiteral("a@b.com.br");
    g.imovel.cCIB = QStringLiteral("12345678");
    // Three documents, one for each branch of the choice: a national key, another fiscal document
    // and a non-fiscal one. The suppliers vary too: none, one with a CPF and one with a NIF.
    for (int i = 0; i < 3; ++i) {
        auto& d = g.valores.gReeRepRes.documentos.New();
        if (i == 0) {
            d.dFeNacional.tipoChaveDFe = TtipoChaveDFe::tcNFSe;
            d.dFeNacional.ChaveDFe = QString(50, QLatin1Char('2'));
        } else if (i == 1) {
            d.docFiscalOutro.cMunDocFiscal = 3550308;
            d.docFiscalOutro.nDocFiscal = QStringLiteral("10");
            d.docFiscalOutro.xDocFiscal = QStringLiteral("Nota");
            d.fornec.CNPJCPF = QStringLiteral("12345678909");
            d.fornec.xNome = QStringLiteral("Fornecedor");
        } else {
            d.docOutro.nDoc = QStringLiteral("1");
            d.docOutro.xDoc = QStringLiteral("Recibo");
            d.fornec.NIF = QStringLiteral("N9");
            d.fornec.xNome = QStringLiteral("Exterior");
        }
        d.dtEmiDoc = 46000;
        d.dtCompDoc = 46000;
        d.tpReeRepRes = TtpReeRepRes::trrr99;
        d.xTpReeRepRes = QStringLiteral("Outros");
        d.vlrReeRepRes = Valor(10);
    }
    // The credit code has a text, so it is written even with the occurrence of 0 set on the next
    // line.
    g.valores.trib.gIBSCBS.cCredPres = TcCredPres::cp01;
    w.NrOcorrcCredPres = 0;
    g.valores.trib.gIBSCBS.gTribRegular.CSTReg = TCSTIBSCBS::cst000;
    g.valores.trib.gIBSCBS.gTribRegular.cClassTribReg = QStringLiteral("000001");
    // A single positive percentage brings in the whole gDif, so the schema also sees the two zero
    // values.
    g.valores.trib.gIBSCBS.gDif.pDifCBS = Valor(10);

    const QString grupo = w.GerarXMLIBSCBSDPS(g)->OuterXml();
    QString erro;
    EXPECT_FALSE(Validar(QStringLiteral("1"), grupo, erro).isEmpty()) << erro.toStdString() << "\n"
                                                                      << grupo.toStdString();

    // The property by its address, the recipient abroad.
    g.imovel.cCIB.clear();
    // With cCIB cleared, the registration number and the address take its place, the other branch
    // of GerarXMLImovel.
    g.imovel.inscImobFisc = QStringLiteral("123");
    g.imovel.ender.CEP = QStringLiteral("01001000");
    g.imovel.ender.xLgr = QStringLiteral("Rua B");
    g.imovel.ender.nro = QStringLiteral("2");
    g.imovel.ender.xBairro = QStringLiteral("Bela");
    g.dest.CNPJCPF.clear();
    g.dest.NIF = QStringLiteral("PT123");
    // Resetting the national part puts cMun back to 0; otherwise the city would keep the foreign
    // address out.
    g.dest.ender.endNac = TendNac();
    g.dest.ender.endExt.cPais = 1058;
    g.dest.ender.endExt.cEndPost = QStringLiteral("1000");
    g.dest.ender.endExt.xCidade = QStringLiteral("Lisboa");
    g.dest.ender.endExt.xEstProvReg = QStringLiteral("LX");
    const QString outro = w.GerarXMLIBSCBSDPS(g)->OuterXml();
    EXPECT_FALSE(Validar(QStringLiteral("00001"), outro, erro).isEmpty())
        << erro.toStdString() << "\n"
        << outro.toStdString();
    // The list was not cleared between the two groups, so this covers both of them.
    EXPECT_TRUE(w.ListaDeAlertas().isEmpty()) << w.ListaDeAlertas().join('\n').toStdString();
}

}  // namespace
}  // namespace nfse::library
