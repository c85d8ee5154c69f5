/*
 * Pins down what the base reader of service invoices does before any layout-specific reader
 * changes it. A test fills a provider's settings and a TNFSe, lets the reader work on them, then
 * checks the TNFSe and the provider again, because the reader writes to both. Settings the
 * constructor uses must be in the provider before the reader is built; the rest may change between
 * calls. The service code table has to be loaded before any check that needs a description. The
 * reading of item lists is checked from literal texts and again from what the writer class
 * produces.
 */
#include "nfse/library/xml/core/nfse_rclass.h"

#include <gtest/gtest.h>

#include <functional>

#include "dfe/base/core/dfe_exception.h"
#include "nfse/library/config/testing/provedor_teste.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/model/core/testing/falha_teste.h"
#include "nfse/library/xml/core/nfse_wclass.h"

namespace nfse::library {
namespace {

using platform::base::Currency;

// The base with its protected state in reach.
class Leitor : public TNFSeRClass {
public:
    using TNFSeRClass::FpIniParamsTabCarregado;
    using TNFSeRClass::FpQuebradeLinha;
    using TNFSeRClass::IniParamsTab;
    using TNFSeRClass::TNFSeRClass;
};

// The reader keeps the address of the provider and of the TNFSe, so both are declared before it:
// members are built in this order and destroyed in reverse.
struct LeitorBase : ::testing::Test {
    LeitorBase() { r.NFSe = &nfse; }
    teste::ProvedorTeste provedor;
    TNFSe nfse;
    Leitor r{&provedor};
};

// FAIL() is reached only if LerXml returns normally, so both a silent return and a changed message
// break the test.
TEST_F(LeitorBase, LerXmlIsNotImplementedInTheBase) {
    try {
        r.LerXml();
        FAIL();
    } catch (const dfe::EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), "TNFSeRClass.LerXml, não implementado");
    }
}

// A missing section and an empty TipoXML both count as an RPS, and the comparison is
// case-sensitive, so "rps" is not read. LerIni returns true even when it reads nothing, so its
// result cannot tell the cases apart.
TEST_F(LeitorBase, LerIniRunsTheGenericFormOnlyForAnRps) {
    struct Caso {
        const char* tipo;
        bool lido;
    };
    const Caso casos[] = {{nullptr, true}, {"", true},      {"RPS", true},
                          {"rps", false},  {"NFSE", false}, {"nfse", false}};
    for (const Caso& c : casos) {
        TNFSe alvo;
        // "antes" is a marker: if it survives LerIni, the generic form did not touch the record.
        alvo.IdentificacaoRps.Numero = QStringLiteral("antes");
        Leitor l(&provedor);
        l.NFSe = &alvo;
        QString texto = QStringLiteral("[IdentificacaoRps]\nNumero=42\n");
        if (c.tipo)
            texto += QStringLiteral("[IdentificacaoNFSe]\nTipoXML=%1\n").arg(c.tipo);
        l.SetArquivo(texto);
        EXPECT_TRUE(l.LerIni());
        EXPECT_EQ(alvo.IdentificacaoRps.Numero, c.lido ? "42" : "antes") << c.tipo;
    }
}

// SetArquivo takes either the INI text or a path, and LerIni is what fails. The path message
// repeats the path given, while the other one does not quote the text.
TEST_F(LeitorBase, LerIniOfNoIniTextOrAMissingFile) {
    const auto mensagem = [this](const QString& arquivo) {
        r.SetArquivo(arquivo);
        return teste::MensagemDaFalha([this] { r.LerIni(); });
    };
    EXPECT_EQ(mensagem(QStringLiteral("<Rps/>")), "String INI informada não é válida.");
    EXPECT_EQ(mensagem(QStringLiteral("/nao/existe.ini")),
              "Arquivo: /nao/existe.ini não encontrado.");
}

TEST(LeitorBaseConfiguracao, LineBreakAndPrintSwitchFromTheProvider) {
    for (const bool naoImprimir : {false, true}) {
        teste::ProvedorTeste p;
        p.ConfigGeral().QuebradeLinha = QStringLiteral("\\n");
        if (naoImprimir)
            p.ConfigGeral().Params().SetAsString(QStringLiteral("NaoImprimirLocalPrestServ"));
        // Starts the switch at the opposite of the expected value, so the check below passes only
        // if the constructor wrote it. Without the parameter it goes from false to true, with it
        // from true to false.
        p.ConfigGeral().ImprimirLocalPrestServ = naoImprimir;
        Leitor l(&p);
        EXPECT_EQ(l.FpQuebradeLinha, "\\n");
        EXPECT_EQ(p.ConfigGeral().ImprimirLocalPrestServ, !naoImprimir);
    }
}

TEST_F(LeitorBase, DocumentKindAndNormalisers) {
    r.CarregarIniParamsTab(true);  // describes 010101
    // Neither this text nor the next is well-formed XML, yet both are recognised, so the test does
    // not depend on a document that parses. A namespace prefix such as ns2 does not matter either.
    EXPECT_TRUE(r.VerificarSeXmlEhNFSe("<ns2:CompNfse><ns2:InfNfse>x</ns2:InfNfse>"));
    EXPECT_TRUE(r.VerificarSeXmlEhNFSe("<a><IdentificacaoNfse/></IdentificacaoNfse></a>"));
    EXPECT_FALSE(r.VerificarSeXmlEhNFSe("<Rps><InfRps/></Rps>"));
    // The base returns the text unchanged, outer spaces included.
    EXPECT_EQ(r.NormatizarXml(" <a/> "), " <a/> ");

    struct Caso {
        const char *codigo, *esperado;
    };
    // Short codes are padded and dotted: 101 becomes 0101 and then 01.01, and 10101 becomes
    // 01.01.01. A single digit is taken as the item and gets subitem 01, which is why 1 gives
    // 01.01 and the empty code 00.01. The six digits 010101 come back as they are, unlike the
    // five-digit form.
    const Caso casos[] = {{"1", "01.01"},       {"101", "01.01"},         {"0101", "01.01"},
                          {"14.01", "14.01"},   {"1401", "14.01"},        {"10101", "01.01.01"},
                          {"010101", "010101"}, {"01.01.01", "01.01.01"}, {"", "00.01"}};
    for (const Caso& c : casos)
        EXPECT_EQ(r.NormatizarItemListaServico(QString::fromUtf8(c.codigo)), c.esperado)
            << c.codigo;
    // A fraction and a percentage must end up the same: 0.05 is scaled to 5, and 5 is left alone.
    EXPECT_DOUBLE_EQ(TNFSeRClass::NormatizarAliquota(0.05), 5);
    EXPECT_DOUBLE_EQ(TNFSeRClass::NormatizarAliquota(5), 5);
    // The first two digits stay in front and the rest is padded to five: 35 and 123 give 35 and
    // 00123. A rest that is not a number counts as zero, as 35x shows.
    EXPECT_EQ(TNFSeRClass::NormatizarCodigoMunicipio("35123"), "3500123");
    EXPECT_EQ(TNFSeRClass::NormatizarCodigoMunicipio("3550308"), "3550308");
    EXPECT_EQ(TNFSeRClass::NormatizarCodigoMunicipio("35x"), "3500000");

    platform::base::TMemIniFile ini(QStringList{"[4106902]", "Nome=Curitiba", "UF=PR"});
    // The reader only borrows the INI, so it has to stay alive during both lookups.
    r.IniParams = &ini;
    QString uf, nome;
    r.ObterNomeMunicipioUF(4106902, uf, nome);
    EXPECT_EQ(uf + "|" + nome, "PR|Curitiba");
    // uf and nome still hold PR and Curitiba here, so the empty result proves that an unknown code
    // clears both outputs.
    r.ObterNomeMunicipioUF(1, uf, nome);
    EXPECT_EQ(uf + nome, "");
}

TEST_F(LeitorBase, TheServiceCodeTableLoadsOnceOrAgain) {
    // The configured path leads nowhere, and the load below still yields a full table, so a bad
    // path does not leave the reader without descriptions.
    provedor.ConfigGeral().IniTabServicos = QStringLiteral("/nao/existe.ini");
    EXPECT_EQ(r.ItemListaServicoDescricao("01.01"), "");  // not loaded yet
    r.CarregarIniParamsTab(true);
    EXPECT_EQ(r.ItemListaServicoDescricao("01.01"), "Análise e desenvolvimento de sistemas");
    EXPECT_EQ(r.IniParamsTab.ReadSections().size(), 535);

    Leitor outro(&provedor);
    // Lines placed in ParamsTab before the load take the place of the default table. Sections are
    // keyed by the digits alone, 0101, although descriptions are asked for as 01.01.
    outro.ParamsTab = QStringList{"[0101]", "Descricao=Minha"};
    outro.CarregarIniParamsTab(true);
    EXPECT_EQ(outro.IniParamsTab.ReadString("0101", "Descricao", ""), "Minha");
    outro.ParamsTab = QStringList{"[0101]", "Descricao=Outra"};
    outro.CarregarIniParamsTab(true);  // loaded: kept
    EXPECT_EQ(outro.IniParamsTab.ReadString("0101", "Descricao", ""), "Minha");
    outro.CarregarIniParamsTab(false);  // again from the lines
    EXPECT_EQ(outro.IniParamsTab.ReadString("0101", "Descricao", ""), "Outra");
}

// Covers the order of sources: a link already present wins, then an address found in
// OutrasInformacoes, then the template of the current environment with %ChaveAcesso% replaced by
// the key.
TEST_F(LeitorBase, LinkFromTheTextOrTheTemplates) {
    provedor.ConfigWebServices().Producao().LinkURL = QStringLiteral("https://pro/%ChaveAcesso%");
    provedor.ConfigWebServices().Homologacao().LinkURL =
        QStringLiteral("https://hom/%ChaveAcesso%");
    nfse.ChaveAcesso = QStringLiteral("CH1");
    struct Caso {
        const char* link;
        const char* outras;
        dfe::TFxTipoAmbiente ambiente;
        const char* esperado;
    };
    using A = dfe::TFxTipoAmbiente;
    const Caso casos[] = {
        {"ja", "veja http://x", A::taProducao, "ja"},
        {"", "Consulte em https://a.b/c?d=1 ou ligue", A::taProducao, "https://a.b/c?d=1"},
        {"", "https://a.b/1 e http://c.d/2 fim", A::taProducao, "http://c.d/2"},
        {"", "Veja HTTP://A.B/X", A::taProducao, "HTTP://A.B/X"},
        {"", "sem endereco", A::taProducao, "https://pro/CH1"},
        {"", "", A::taHomologacao, "https://hom/CH1"},
    };
    for (const Caso& c : casos) {
        // LerCampoLink reads and writes this same field, so it is set again for each case; the
        // previous result would otherwise count as a link already present.
        nfse.Link = QString::fromUtf8(c.link);
        nfse.OutrasInformacoes = QString::fromUtf8(c.outras);
        provedor.ConfigGeral().Ambiente = c.ambiente;
        r.LerCampoLink();
        EXPECT_EQ(nfse.Link, c.esperado) << c.outras;
    }
}

// ---- service items in the description ----

struct Item {
    const char* descricao;
    const char* codigo;
    double quantidade, unitario, total, base, aliquota, iss;
};

// The count is asserted first because the loop indexes the expected items by position. ASSERT_EQ
// leaves only this function, so the caller carries on after a mismatch. ValorBCINSS has no column
// of its own: it must equal the base.
void Conferir(const TNFSe& n, const std::vector<Item>& esperados) {
    ASSERT_EQ(n.Servico.ItemServico.Count(), static_cast<int>(esperados.size()));
    for (int i = 0; i < n.Servico.ItemServico.Count(); ++i) {
        const auto& it = n.Servico.ItemServico[i];
        const Item& e = esperados[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(it.Descricao, e.descricao);
        EXPECT_EQ(it.ItemListaServico, e.codigo);
        // The literals are converted to Currency as well, so the comparison is exact and not
        // between doubles.
        EXPECT_EQ(it.Quantidade, Currency::FromDoubleBankers(e.quantidade));
        EXPECT_EQ(it.ValorUnitario, Currency::FromDoubleBankers(e.unitario));
        EXPECT_EQ(it.ValorTotal, Currency::FromDoubleBankers(e.total));
        EXPECT_EQ(it.BaseCalculo, Currency::FromDoubleBankers(e.base));
        EXPECT_EQ(it.ValorBCINSS, Currency::FromDoubleBankers(e.base));
        EXPECT_EQ(it.Aliquota, Currency::FromDoubleBankers(e.aliquota));
        EXPECT_EQ(it.ValorISS, Currency::FromDoubleBankers(e.iss));
    }
}

TEST_F(LeitorBase, ItemsOfTheDescription) {
    r.CarregarIniParamsTab(true);
    // This is the code an item without ItemServico inherits, normalised from 1401 to 14.01.
    nfse.Servico.ItemListaServico = QStringLiteral("1401");
    // The figures agree with each other: 2 x 10.5 = 21, and 5% of 21 is 1.05. The same item is
    // therefore expected whether the text gives the total and base or leaves them to be worked
    // out.
    const Item a{"A", "01.07", 2, 10.5, 21, 21, 5, 1.05};
    struct Caso {
        const char* texto;
        bool lista;
        std::vector<Item> itens;
    };
    // Absent fields have fixed outcomes: total and base come from quantity times unit price, and a
    // missing rate gives zero tax. Brackets or braces alone do not make a list. The last case
    // shows that 1.234,56 and 1234.56 both read as 1234.56.
    const Caso casos[] = {
        {"Servicos sem lista", false, {}},
        {"Servicos do mes {[[Descricao=A][ItemServico=0107][Quantidade=2][ValorUnitario=10.5]"
         "[ValorServico=21][ValorBaseCalculo=21][Aliquota=5][DescontoIncondicionado=0]]}",
         true,
         {a}},
        {"{[[Descricao=A][ItemServico=0107][Quantidade=2][ValorUnitario=10.5][Aliquota=5]]}",
         true,
         {a}},
        {"{[[Descricao=B][Quantidade=1][ValorUnitario=4]]}",
         true,
         {{"B", "14.01", 1, 4, 4, 4, 0, 0}}},
        // Only the second item has a code: two items, the first with the note's code.
        {"{[[Descricao=B][Quantidade=1][ValorUnitario=4]][[Descricao=C][ItemServico=0107]"
         "[Quantidade=1][ValorUnitario=2]]}",
         true,
         {{"B", "14.01", 1, 4, 4, 4, 0, 0}, {"C", "01.07", 1, 2, 2, 2, 0, 0}}},
        {"[{\"Descricao\":\"A\",\"ItemServico\":\"0107\",\"Quantidade\":2,\"ValorUnitario\":10.5,"
         "\"ValorServico\":21,\"ValorBaseCalculo\":21,\"Aliquota\":5}]",
         true,
         {a}},
        {"texto [so colchetes] aqui", false, {}},
        {"texto {so chaves} aqui", false, {}},
        {"Nota { ref {[[Descricao=D][Quantidade=1.234,56][ValorUnitario=1]][[Descricao=E]"
         "[Quantidade=1234.56][ValorUnitario=1]]}",  // unbalanced: the whole text
         true,
         {{"D", "14.01", 1234.56, 1, 1234.56, 1234.56, 0, 0},
          {"E", "14.01", 1234.56, 1, 1234.56, 1234.56, 0, 0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        nfse.Servico.ItemServico.Clear();
        // An item from an earlier step: it must stay when the text holds no list, and must be gone
        // when one is found, which the item count checks.
        nfse.Servico.ItemServico.New().Descricao = QStringLiteral("lido antes");
        // Set to the opposite of the expected value, so the check after the call shows that the
        // flag is written in both outcomes.
        provedor.ConfigGeral().DetalharServico = !c.lista;
        r.LerItensDiscriminacao(QString::fromUtf8(c.texto));
        EXPECT_EQ(provedor.ConfigGeral().DetalharServico, c.lista);
        if (c.itens.empty()) {
            ASSERT_EQ(nfse.Servico.ItemServico.Count(), 1);  // untouched
            EXPECT_EQ(nfse.Servico.ItemServico[0].Descricao, "lido antes");
        } else {
            Conferir(nfse, c.itens);
        }
    }
    EXPECT_EQ(nfse.Servico.ItemServico.Count(), 2);
}

// The writer's two list forms read back whole, quotes and line breaks included.
TEST_F(LeitorBase, TheWritersListsReadBack) {
    // Brings GerarDiscriminacao within reach of the test, so the list comes from the real writer
    // and not from a copied literal.
    struct Escritor : TNFSeWClass {
        using TNFSeWClass::GerarDiscriminacao;
        using TNFSeWClass::TNFSeWClass;
    };
    r.CarregarIniParamsTab(true);
    for (auto formato : {TFormatoDiscriminacao::fdTabulado, TFormatoDiscriminacao::fdJson}) {
        TNFSe origem;
        auto& a = origem.Servico.ItemServico.New();
        // Only the JSON form gets quotes and a line break, because the writer escapes text there
        // and copies it unchanged in the bracket form.
        a.Descricao = formato == TFormatoDiscriminacao::fdJson ? QStringLiteral("Diz \"oi\"\nfim")
                                                               : QStringLiteral("Manutencao");
        a.ItemListaServico = QStringLiteral("14.01");
        a.Quantidade = Currency::FromInt(3);
        a.ValorUnitario = Currency::FromDoubleBankers(12.3456);
        // Deliberately not the plain product: 3 x 12.3456 is 37.0368. Reading 37.04 back proves
        // that the total came from the text and was not worked out again.
        a.ValorTotal = Currency::FromDoubleBankers(37.04);
        a.BaseCalculo = Currency::FromDoubleBankers(37.04);
        a.Aliquota = Currency::FromDoubleBankers(2.5);
        Escritor w(&provedor);
        w.NFSe = &origem;
        w.FormatoDiscriminacao = formato;
        w.GerarDiscriminacao();
        // Both formats are read into the same nfse, so a count of one in the second round also
        // shows that the earlier item was replaced.
        r.LerItensDiscriminacao(origem.Servico.Discriminacao);
        EXPECT_TRUE(provedor.ConfigGeral().DetalharServico);
        ASSERT_EQ(nfse.Servico.ItemServico.Count(), 1)
            << origem.Servico.Discriminacao.toStdString();
        const auto& b = nfse.Servico.ItemServico[0];
        EXPECT_EQ(b.Descricao, a.Descricao);
        EXPECT_EQ(b.ItemListaServico, "14.01");
        EXPECT_EQ(b.Quantidade, a.Quantidade);
        EXPECT_EQ(b.ValorUnitario, a.ValorUnitario);
        EXPECT_EQ(b.ValorTotal, a.ValorTotal);
        EXPECT_EQ(b.Aliquota, a.Aliquota);
        // The writer puts no tax amount in the list; the reader derives it, 2.5% of 37.04 being
        // 0.926.
        EXPECT_EQ(b.ValorISS, Currency::FromDoubleBankers(0.926));
    }
}

// The first opening sign sets the kind to match, and the block ends where that kind's depth
// returns to zero. In "a [b [c] d] e" the depth runs 1, 2, 1, 0. In "a {b {c} d" it never gets
// back to zero, so the whole text is returned, as it is when there is no bracket at all.
TEST(LeitorBaseLista, FirstBracketedBlock) {
    EXPECT_EQ(TNFSeRClass::ExtrairListaDiscriminacao(""), "");
    EXPECT_EQ(TNFSeRClass::ExtrairListaDiscriminacao("sem nada"), "sem nada");
    EXPECT_EQ(TNFSeRClass::ExtrairListaDiscriminacao("a {b [c} d] e} f"),
              "{b [c}");  // other kind ignored
    EXPECT_EQ(TNFSeRClass::ExtrairListaDiscriminacao("a [b [c] d] e"), "[b [c] d]");
    EXPECT_EQ(TNFSeRClass::ExtrairListaDiscriminacao("a {b {c} d"), "a {b {c} d");
}

}  // namespace
}  // namespace nfse::library
