/*
 * Exercises extraction, namespace handling, size limits and nfeProc assembly, then the key, amount
 * and status rules. Expected failures run through Mensagem, which turns the exporter's exception
 * into its text, so that whole messages can be compared. Extraction cases sit in a table of small
 * inputs with their exact output. The assembly test instead starts from a signed sample note and
 * checks schema and signature on the result.
 */
#include "tools/xmlexport/fiscalxml/core/xml_fiscal.h"

#include "dfe/security/core/testing/nfe_exemplo.h"
#include "dfe/xml/core/xml_document.h"
#include "tools/xmlexport/base/core/erro_exportador.h"
#include "tools/xmlexport/fiscalxml/core/regras_fiscais.h"
#include "tools/xmlexport/fiscalxml/testing/nfce_teste.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>
#include <functional>

namespace {

using namespace tools::xmlexport;
using platform::base::Currency;

// Spelled out instead of taken from kNamespaceNFe, so that a change to that constant makes tests
// fail.
const char* const kNs = "http://www.portalfiscal.inf.br/nfe";

// Runs f and returns the error's message, or the marker "(sem erro)" when nothing is thrown.
// Exceptions of other types pass through and fail the test.
QString Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const EExportadorXML& e) {
        return e.Mensagem();
    }
    return QStringLiteral("(sem erro)");
}

// One row of the extraction table. An empty esperado stands for no match, which the extractor
// reports as an empty string and not as an error.
struct CasoLocalizar {
    const char* nome;
    const char* xml;
    const char* elemento;
    const char* esperado;  // the extracted text, or "!" + the error
};

class LocalizarElemento : public ::testing::TestWithParam<CasoLocalizar> {};

TEST_P(LocalizarElemento, ExtrairElementoFiscal) {
    const auto& c = GetParam();
    const QString esperado = QString::fromUtf8(c.esperado);
    // Extracted XML begins with '<', so a leading '!' cannot be mistaken for a result; mid(1)
    // drops it before the messages are compared.
    if (esperado.startsWith(QLatin1Char('!'))) {
        EXPECT_EQ(Mensagem([&] { ExtrairElementoFiscal(QString::fromUtf8(c.xml), c.elemento); }),
                  esperado.mid(1));
    } else {
        EXPECT_EQ(ExtrairElementoFiscal(QString::fromUtf8(c.xml), c.elemento).toStdString(),
                  esperado.toStdString());
    }
}

// Rows differ in where the declarations come from. In autofechado both are inherited and land
// after ds:x, before the slash; ja_declara and prefixo gain none, as their tags already have what
// they use. declaracao_sem_uso_fica takes w along because w:x needs it and leaves s behind. In
// herda_outros_mais_perto_vence the name x:a resolves to urn:perto, so the outer x is not in use.
// The last three rows give an empty string for a missing namespace, a foreign one and a different
// letter case. The nome field becomes the test name and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Casos, LocalizarElemento,
    ::testing::Values(
        CasoLocalizar{"dois_ramos",
                      "<e><a><retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                      "<cStat>100</cStat></retConsSitNFe></a><b><retConsSitNFe "
                      "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><cStat>100</cStat>"
                      "</retConsSitNFe></b></e>",
                      "retConsSitNFe", "!Envelope com multiplos elementos fiscais: retConsSitNFe"},
        CasoLocalizar{"aninhado_nao_visto",
                      "<e xmlns=\"http://www.portalfiscal.inf.br/nfe\"><protNFe><protNFe>"
                      "<x>1</x></protNFe></protNFe></e>",
                      "protNFe",
                      "<protNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><protNFe><x>1</x>"
                      "</protNFe></protNFe>"},
        CasoLocalizar{"herda_namespace",
                      "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                      "<NFe><infNFe Id=\"NFe1\"/></NFe><protNFe/></nfeProc>",
                      "NFe",
                      "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe1\"/>"
                      "</NFe>"},
        CasoLocalizar{"ja_declara",
                      "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\"><NFe xmlns=\"http://"
                      "www.portalfiscal.inf.br/nfe\" a=\"1\">\n  <infNFe/>\n</NFe></nfeProc>",
                      "NFe",
                      "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" a=\"1\">\n  <infNFe/>\n"
                      "</NFe>"},
        CasoLocalizar{"herda_outros_mais_perto_vence",
                      "<x:env xmlns:x=\"urn:longe\"><x:corpo xmlns:x=\"urn:perto\"><NFe xmlns=\""
                      "http://www.portalfiscal.inf.br/nfe\"><x:a/></NFe></x:corpo></x:env>",
                      "NFe",
                      "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" xmlns:x=\"urn:perto\">"
                      "<x:a/></NFe>"},
        CasoLocalizar{"autofechado",
                      "<r xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                      "xmlns:ds=\"urn:ds\"><protNFe ds:x=\"1\"/></r>",
                      "protNFe",
                      "<protNFe ds:x=\"1\" xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                      "xmlns:ds=\"urn:ds\"/>"},
        CasoLocalizar{"declaracao_sem_uso_fica",
                      "<s:Envelope xmlns:s=\"urn:soap\" xmlns:w=\"urn:wsdl\"><s:Body><w:r>"
                      "<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><protNFe>"
                      "<w:x/></protNFe></retConsSitNFe></w:r></s:Body></s:Envelope>",
                      "protNFe",
                      "<protNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" xmlns:w=\"urn:wsdl\">"
                      "<w:x/></protNFe>"},
        CasoLocalizar{"prefixo",
                      "<env><nfe:NFe xmlns:nfe=\"http://www.portalfiscal.inf.br/nfe\">"
                      "<nfe:infNFe/></nfe:NFe></env>",
                      "NFe",
                      "<nfe:NFe xmlns:nfe=\"http://www.portalfiscal.inf.br/nfe\"><nfe:infNFe/>"
                      "</nfe:NFe>"},
        CasoLocalizar{"sem_namespace", "<env><NFe><infNFe/></NFe></env>", "NFe", ""},
        CasoLocalizar{"outro_namespace", "<env><NFe xmlns=\"urn:outro\"/></env>", "NFe", ""},
        CasoLocalizar{"maiusculas", "<nfe xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>", "NFe",
                      ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(XmlFiscal, CarregarXMLRecusas) {
    // One text declares and uses an internal entity, the other names an external DTD; both must
    // end in the same refusal.
    const QString doctype =
        QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x \"y\">]><r>&x;</r>");
    const QString entidade = QStringLiteral("<!DOCTYPE r SYSTEM \"http://127.0.0.1:9/x.dtd\"><r/>");
    // Nine Mi characters fail the first size check, made before the conversion to UTF-8.
    const QString grande =
        QStringLiteral("<r>") + QString(9 * 1024 * 1024, QLatin1Char('a')) + QStringLiteral("</r>");
    QString grandeUtf8 = QStringLiteral("<r>") + QString(3 * 1024 * 1024, QChar(0x00E7)) +
                         QStringLiteral("</r>");  // 6 MiB of UTF-8 + tags: still accepted
    EXPECT_EQ(Mensagem([&] { CarregarXML(QStringLiteral("  \r\n ")); }),
              QStringLiteral("Resposta XML vazia."));
    EXPECT_EQ(Mensagem([&] { CarregarXML(grande); }),
              QStringLiteral("XML acima do tamanho permitido."));
    // Five Mi characters pass the first check but encode to 10 MiB, so the check on the bytes is
    // the one that refuses them.
    const QString acimaUtf8 =
        QStringLiteral("<r>") + QString(5 * 1024 * 1024, QChar(0x00E7)) + QStringLiteral("</r>");
    EXPECT_EQ(Mensagem([&] { CarregarXML(acimaUtf8); }),
              QStringLiteral("XML acima do tamanho permitido."));
    EXPECT_NE(CarregarXML(grandeUtf8), nullptr);
    const QString dtd = QString::fromUtf8(dfe::kMensagemDTDRecusado);
    EXPECT_EQ(Mensagem([&] { CarregarXML(doctype); }), dtd);
    EXPECT_EQ(Mensagem([&] { CarregarXML(entidade); }), dtd);
    // The parser's wording is left open: some message must come back, and it must not be the
    // marker for no error.
    const QString malformado = Mensagem([&] { CarregarXML(QStringLiteral("<a><b></a>")); });
    EXPECT_FALSE(malformado.isEmpty());
    EXPECT_NE(malformado, QStringLiteral("(sem erro)"));
    // White space is kept as received.
    const auto doc = CarregarXML(QStringLiteral(" <r xmlns=\"%1\">\n <x> a </x>\n</r> ").arg(kNs));
    // The outer spaces fall to the trim before parsing, while the line breaks and the spaces
    // around the a stay in the tree. TextoFilhoFiscal below trims just the string it returns.
    EXPECT_EQ(XMLComNamespaces(doc->Raiz()),
              QStringLiteral("<r xmlns=\"%1\">\n <x> a </x>\n</r>").arg(kNs));
    EXPECT_EQ(TextoFilhoFiscal(doc->Raiz(), "x"), QStringLiteral("a"));
}

TEST(XmlFiscal, FilhoFiscalDuplicadoEExtracaoDeTodos) {
    // Of the four NFe elements, the first is a direct fiscal child, two sit nested under outro and
    // the last is in another namespace.
    const QString xml =
        QStringLiteral(
            "<lote xmlns=\"%1\"><NFe><infNFe/></NFe><outro><NFe><NFe/></NFe></outro>"
            "<NFe xmlns=\"urn:x\"/></lote>")
            .arg(kNs);
    const auto doc = CarregarXML(xml);
    // Direct children alone are considered, and the urn:x one does not match, which leaves a
    // single candidate and no duplicate error.
    EXPECT_EQ(Mensagem([&] { FilhoFiscal(doc->Raiz(), "NFe"); }), QStringLiteral("(sem erro)"));
    const QStringList todos = ExtrairElementosFiscais(xml, "NFe");
    // Two and not three: the NFe inside a matched NFe stays part of its content. It also gains no
    // declaration of its own, since the outer tag already provides it.
    ASSERT_EQ(todos.size(), 2);
    EXPECT_EQ(todos[0], QStringLiteral("<NFe xmlns=\"%1\"><infNFe/></NFe>").arg(kNs));
    EXPECT_EQ(todos[1], QStringLiteral("<NFe xmlns=\"%1\"><NFe/></NFe>").arg(kNs));
    const auto dois = CarregarXML(QStringLiteral("<r xmlns=\"%1\"><a/><a/></r>").arg(kNs));
    EXPECT_EQ(Mensagem([&] { FilhoFiscal(dois->Raiz(), "a"); }),
              QStringLiteral("Elemento fiscal duplicado: a"));
    EXPECT_EQ(FilhoFiscal(nullptr, "a"), nullptr);
    EXPECT_EQ(XMLComNamespaces(nullptr), QString());
}

TEST(XmlFiscal, MontarNFeProcValidaEAssinaturaConfere) {
    const QString chave = dfe::testing::ChaveExemplo();
    // The note is signed before it is wrapped again, so the check further down shows whether the
    // signature survives being cut out and reassembled.
    const QString nota = teste::Assinar(dfe::testing::NFeExemplo(2), "NFe", "infNFe");
    // The note as the PDV keeps it: inside an nfeProc whose namespace the NFe inherits.
    const QString guardada =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"%1\" "
            "versao=\"4.00\">")
            .arg(kNs) +
        teste::SemDeclaracao(nota).replace(QStringLiteral("<NFe xmlns=\"%1\">").arg(kNs),
                                           QStringLiteral("<NFe>")) +
        QStringLiteral("</nfeProc>");
    // Guards the setup: had the replace found nothing, the NFe would still declare its namespace
    // and inheritance would go untested.
    ASSERT_FALSE(guardada.contains(QStringLiteral("<NFe xmlns")));
    const QString protocolo =
        teste::Envelope(teste::RetConsSit(100, chave, teste::ProtNFe(chave, 100, 2), QString(), 2));

    const QString proc = MontarNFeProc(guardada, protocolo);
    // The NFe must carry its own xmlns again although the new nfeProc declares the same one,
    // because XMLComNamespaces writes it when the note leaves its old wrapper.
    EXPECT_TRUE(proc.startsWith(
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"%1\" versao=\"4.00\"><NFe "
            "xmlns=\"%1\">")
            .arg(kNs)))
        << proc.left(200).toStdString();
    EXPECT_TRUE(proc.endsWith(QStringLiteral("</protNFe></nfeProc>")));
    EXPECT_EQ(teste::ErroSchema(proc, "NFe-PL010b/procNFe_v4.00.xsd"), QString());
    QString msg;
    // Checked on the assembled text, so a change that MontarNFeProc made to the signed content or
    // to the namespaces in scope would show here.
    EXPECT_TRUE(teste::AssinaturaConfere(proc, "infNFe", msg)) << msg.toStdString();
    EXPECT_TRUE(proc.contains(QStringLiteral("Id=\"NFe") + chave + QLatin1Char('"')));

    // The same note succeeded above, so what is missing here is the protNFe; the next call lacks
    // the NFe instead. Both end in one message.
    EXPECT_EQ(Mensagem([&] { MontarNFeProc(guardada, teste::RetConsSit(217, chave)); }),
              QStringLiteral("Nota ou protocolo completo ausente."));
    EXPECT_EQ(Mensagem([&] { MontarNFeProc(QStringLiteral("<r/>"), protocolo); }),
              QStringLiteral("Nota ou protocolo completo ausente."));
}

TEST(XmlFiscal, ConteudoInfNFeSemIndentacao) {
    // The first group has a prefix and both kinds of line break; a second group follows, to show
    // where the match stops.
    const QString a =
        QStringLiteral(
            "<NFe xmlns=\"%1\">\n  <nfe:infNFe Id=\"NFe1\" xmlns:nfe=\"%1\">\n    <ide>\r\n"
            "<nNF>1</nNF>\n    </ide>\n  </nfe:infNFe><infNFe>segundo</infNFe></NFe>")
            .arg(kNs);
    // The result ends at the first closing tag, so the group holding segundo is left out, and the
    // declaration on the group's own tag is kept as written.
    EXPECT_EQ(ConteudoInfNFe(a), QStringLiteral("<nfe:infNFe Id=\"NFe1\" xmlns:nfe=\"%1\"><ide>"
                                                "<nNF>1</nNF></ide></nfe:infNFe>")
                                     .arg(kNs));
    // There is no word boundary between infNFe and X, so the longer name does not count as the
    // group.
    EXPECT_EQ(Mensagem([] { ConteudoInfNFe(QStringLiteral("<infNFeX>1</infNFeX>")); }),
              QStringLiteral("XML sem grupo infNFe."));
}

// One row of the key table. The key is a QString because the rows are derived at run time from
// other keys.
struct CasoChave {
    const char* nome;
    QString chave;
    bool valida;
};

TEST(RegrasFiscais, ChavesEDocumentos) {
    const QString base = teste::ChaveNFCe();
    // Adding one modulo 10 gives a single digit that differs from the right one; 9 becomes 0.
    const QString trocada = base.left(43) + QString::number((base.at(43).digitValue() + 1) % 10);
    // Alphanumeric CNPJ: letters in positions 7 to 20, check digit by the codes minus 48.
    const QString alfa43 = QStringLiteral("3525011A2B3C4D00019565001000000001112345678");
    int dv = -1;
    // ChaveValida relies on this same core function, so the row tests that letters are accepted,
    // not the arithmetic.
    ASSERT_TRUE(dfe::util::CalcularDigitoChaveAcesso(alfa43, dv));
    const QString alfa = alfa43 + QString::number(dv);
    // Keys whose sum leaves remainder 0 and 1: the check digit is 0.
    QString resto0;
    QString resto1;
    // Varies the nine digits at index 25 to 33 until both remainders have turned up. The bound of
    // 2000 ends a search without success, and the assertions after the loop then fail.
    for (int n = 1; (resto0.isEmpty() || resto1.isEmpty()) && n < 2000; ++n) {
        const QString k43 =
            base.left(25) + QString::number(n).rightJustified(9, '0') + base.mid(34, 9);
        int soma = 0;
        int peso = 2;
        // Computes the sum without the core function. Weights start at 2 on index 42 and grow
        // leftwards: index 35 weighs 9 and index 34 is back at 2.
        for (int i = 42; i >= 0; --i) {
            soma += k43.at(i).digitValue() * peso;
            peso = peso == 9 ? 2 : peso + 1;
        }
        // Eleven minus a remainder of 0 or 1 would be 11 or 10, which do not fit in one digit; the
        // rule gives 0 for both, hence the appended 0.
        if (soma % 11 == 0 && resto0.isEmpty()) {
            resto0 = k43 + QLatin1Char('0');
        }
        if (soma % 11 == 1 && resto1.isEmpty()) {
            resto1 = k43 + QLatin1Char('0');
        }
    }
    ASSERT_FALSE(resto0.isEmpty());
    ASSERT_FALSE(resto1.isEmpty());
    // Each invalid row breaks one rule. The letter at index 2 lies before the range that allows
    // letters, the lower-case a replaces the A at index 7, and resto_1_com_1 ends in the remainder
    // itself where 0 is due.
    const CasoChave casos[] = {
        {"valida", base, true},
        {"ultimo_digito", trocada, false},
        {"43_digitos", base.left(43), false},
        {"letra_fora_do_cnpj", base.left(2) + QLatin1Char('A') + base.mid(3), false},
        {"letra_no_dv", base.left(43) + QLatin1Char('A'), false},
        {"minuscula_no_cnpj", alfa.left(7) + QLatin1Char('a') + alfa.mid(8), false},
        {"alfanumerica", alfa, true},
        {"resto_0", resto0, true},
        {"resto_1", resto1, true},
        {"resto_1_com_1", resto1.left(43) + QLatin1Char('1'), false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ChaveValida(c.chave), c.valida) << c.nome << " " << c.chave.toStdString();
    }
    // This key differs from base yet must count as the same document, so the difference has to lie
    // after the first 34 characters.
    const QString contingencia = teste::ChaveNFCe(1, 9, 87654321);
    EXPECT_NE(contingencia, base);
    EXPECT_TRUE(MesmoDocumento(base, contingencia));
    EXPECT_FALSE(MesmoDocumento(base, teste::ChaveNFCe(2)));
    // trocada shares its first 34 characters with base; it is refused because both keys must be
    // valid.
    EXPECT_FALSE(MesmoDocumento(base, trocada));
}

TEST(RegrasFiscais, ValoresEStatus) {
    // The parse result is dereferenced unchecked, so the literals passed in must be well-formed
    // amounts.
    auto m = [](const char* t) { return *Currency::Parse(QString::fromLatin1(t)); };
    EXPECT_TRUE(ValoresEquivalentes(m("10.00"), m("10.03")));
    // The reverse order takes the other branch of the subtraction, which keeps the difference from
    // going negative.
    EXPECT_TRUE(ValoresEquivalentes(m("10.03"), m("10.00")));
    EXPECT_FALSE(ValoresEquivalentes(m("10.00"), m("10.04")));
    // One raw unit beyond the limit: the difference is 301 where 300 is allowed.
    EXPECT_FALSE(ValoresEquivalentes(m("10.0301"), m("10.00")));
    // Each loop asks all three functions, which shows that cancellations and denials do not
    // overlap and that both count as accepted.
    for (int s : {101, 151, 155}) {
        EXPECT_TRUE(StatusCancelamento(s) && StatusFiscalAceito(s) && !StatusDenegacao(s)) << s;
    }
    for (int s : {110, 301, 302, 303}) {
        EXPECT_TRUE(StatusDenegacao(s) && StatusFiscalAceito(s) && !StatusCancelamento(s)) << s;
    }
    for (int s : {100, 150}) {
        EXPECT_TRUE(StatusFiscalAceito(s) && !StatusDenegacao(s) && !StatusCancelamento(s)) << s;
    }
    // Samples from outside the lists, 0 among them, must be refused by all three functions.
    for (int s : {0, 135, 204, 217, 539}) {
        EXPECT_FALSE(StatusFiscalAceito(s) || StatusDenegacao(s) || StatusCancelamento(s)) << s;
    }
}

}  // namespace
