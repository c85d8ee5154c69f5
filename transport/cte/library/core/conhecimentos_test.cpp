// The CT-e document list: a new item's defaults, signing (the issuer's certificate only, the
// QR-code group put into the signed text, the result verified by the core and by xmlsec1),
// validation (modal, then document), the business rules, loading texts and files, and the
// file names and saving.

#include "transport/cte/library/core/conhecimentos.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "bo_caminhos.h"
#include "dfe/base/core/dfe_exception.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "dfe/xml/core/texto_recebido.h"
#include "dfe/xml/core/xml_document.h"
#include "transport/cte/library/conversions/core/cte_exception.h"
#include "transport/cte/library/core/fx_cte.h"
#include "transport/cte/library/xml/core/cte_tamanhos.h"
#include "transport/testing/certificados_transporte_teste.h"
#include "transport/testing/componente_lista_teste.h"
#include "transport/testing/cte_exemplo.h"

namespace transport::cte {
namespace {

using dfe::TFxTipoAmbiente;

// The two sections differ in their QR-code address, so a test that expects the address without
// "-h" also shows that the production section was chosen. The fixture splits this text at its line
// breaks.
const char* kServicos =
    "[CTe_SP_P]\n"
    "URL-QRCode=https://127.0.0.1/sp/qrcode\n"
    "[CTe_SP_H]\n"
    "URL-QRCode=https://127.0.0.1/sp/qrcode-h\n";

// Generated on first use and kept for the whole test run, since making a certificate is costly.
// The number 12345678909 appears in both names and is the issuer that the CPF tests put in their
// documents; the password has to match the one set in Certificado.
const dfe::testing::CertificadoGerado& CertificadoCPF() {
    static const dfe::testing::CertificadoGerado c = [] {
        dfe::testing::PedidoCertificado p;
        p.commonName = "JOSE TRANSPORTADOR:12345678909";
        p.outroNomeCPF = "0101198012345678909";
        return teste::FabricaTransporte().Gerar(p, "1234");
    }();
    return c;
}

// GoogleTest builds a new fixture for each test, so the list, the configuration and the folder
// start fresh and no test depends on another.
class ListaCTe : public ::testing::Test {
protected:
    // The folder is asserted first because PathCTe points the component's saved documents into it.
    // The company certificate is the default; tests that issue with a CPF swap it.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        teste::ConfigurarComponenteLista(cte_, QString::fromLatin1(kServicos).split('\n'),
                                         TFxTipoAmbiente::taProducao,
                                         bo_caminhos::DFE_SCHEMAS_DIR() + "/CTe-PL400-RTC");
        cte_.Configuracoes().Arquivos().PathCTe = dir_.path();
        Certificado(teste::CertificadoCNPJTransporte());
    }
    // The certificate in use is unloaded before the new data is set, so a test can change issuers
    // midway.
    void Certificado(const dfe::testing::CertificadoGerado& cert) {
        cte_.SSL().DescarregarCertificado();
        cte_.SSL().SetDadosPFX(cert.pfx);
        cte_.SSL().SetSenha("1234");
    }
    // Adds an item and fills its model without generating text. The reference is into the
    // component's list, so it must not be used after Clear. cCT is set after the callback, which
    // therefore cannot choose it.
    Conhecimento& Novo(const std::function<void(TCTe&)>& preencher = teste::PreencherCTe) {
        Conhecimento& item = cte_.Conhecimentos().Add();
        preencher(item.CTe());
        item.CTe().ide().cCT = 10293847;  // the sample's 12345678 is a refused sequence
        return item;
    }

    // Members are destroyed in reverse order, so the component goes before the folder it writes
    // to.
    QTemporaryDir dir_;
    TFxCTe cte_;
};

TEST_F(ListaCTe, NewItemTakesTheConfiguredModelVersionEnvironmentAndForm) {
    // The CT-e and the simplified CT-e share code 57, so ide.modelo alone does not tell them
    // apart.
    const std::vector<std::pair<TModeloCTe, int>> modelos = {{TModeloCTe::moCTe, 57},
                                                             {TModeloCTe::moGTVe, 64},
                                                             {TModeloCTe::moCTeOS, 67},
                                                             {TModeloCTe::moCTeSimp, 57}};
    // Emission form and environment are set before any Add, because an item copies them when it is
    // constructed.
    cte_.Configuracoes().Geral().FormaEmissao = dfe::TFxTipoEmissao::teFSDA;
    cte_.Configuracoes().WebServices().Ambiente = TFxTipoAmbiente::taHomologacao;
    for (const auto& [modelo, codigo] : modelos) {
        cte_.Configuracoes().Geral().SetModeloDF(modelo);
        const TCTe& c = cte_.Conhecimentos().Add().CTe();
        EXPECT_EQ(c.ide().modelo, codigo);
        EXPECT_EQ(c.ide().verProc, "FxCTe");
        EXPECT_EQ(c.ide().tpCTe, TTipoCTe::tcNormal);
        EXPECT_EQ(c.ide().indGlobalizado, dfe::TIndicador::tiNao);
        EXPECT_DOUBLE_EQ(c.infCTe().versao, 4.00);
        EXPECT_EQ(c.ide().tpAmb, TFxTipoAmbiente::taHomologacao);
        EXPECT_EQ(c.ide().tpEmis, dfe::TFxTipoEmissao::teFSDA);
    }
    EXPECT_EQ(cte_.Conhecimentos().Count(), 4);
    // Still without a DACTE, so tpImp keeps the model's initial value.
    EXPECT_EQ(cte_.Conhecimentos().Add().CTe().ide().tpImp, dfe::TFxTipoImpressao::tiSemGeracao);
    // The linked DACTE's orientation.
    TFxCTeDACTEClass dacte;
    dacte.TipoDACTE = dfe::TFxTipoImpressao::tiPaisagem;
    cte_.SetDACTE(&dacte);
    EXPECT_EQ(cte_.Conhecimentos().Add().CTe().ide().tpImp, dfe::TFxTipoImpressao::tiPaisagem);
    // The DACTE is a local of this test and dies before the fixture's component, so it is unlinked
    // before it goes out of scope.
    cte_.SetDACTE(nullptr);
    Conhecimento* inserido = &cte_.Conhecimentos().Insert(0);
    EXPECT_EQ(inserido, &cte_.Conhecimentos()[0]);
}

// Follows one document through generating, signing, verifying and validating, then signs it a
// second time and finally alters it.
TEST_F(ListaCTe, SignedTextKeepsInfCteAndCarriesTheQrCodeBeforeTheSignature) {
    Conhecimento& item = Novo();
    const QString gerado = item.GerarXML();
    // Takes everything from the opening of infCte up to its closing tag. Assinar generates the
    // text anew, so finding this piece in the signed text also shows that generating twice gives
    // the same bytes.
    const QString infGerado = gerado.mid(gerado.indexOf("<infCte"),
                                         gerado.indexOf("</infCte>") - gerado.indexOf("<infCte"));
    item.Assinar();
    const QString assinado = item.XMLAssinado();
    EXPECT_EQ(item.XMLOriginal(), assinado);
    EXPECT_TRUE(assinado.contains(infGerado));  // the signed infCte byte for byte
    // In the text the & of the address is escaped; the model, checked just below, holds it plain.
    const QString qr = "https://127.0.0.1/sp/qrcode?chCTe=" + item.NumID() + "&amp;tpAmb=1";
    EXPECT_TRUE(assinado.contains("</infCte><infCTeSupl><qrCodCTe>" + qr +
                                  "</qrCodCTe></infCTeSupl><Signature"))
        << assinado.toStdString();
    EXPECT_EQ(item.CTe().infCTeSupl().qrCodCTe,
              "https://127.0.0.1/sp/qrcode?chCTe=" + item.NumID() + "&tpAmb=1");
    // The reference has to be # followed by the Id of infCte, which is how a verifier finds the
    // signed element.
    EXPECT_EQ(item.CTe().signature().URI, "#" + item.CTe().infCTe().Id);
    EXPECT_FALSE(item.CTe().signature().DigestValue.isEmpty());
    EXPECT_FALSE(item.CTe().signature().SignatureValue.isEmpty());
    EXPECT_FALSE(item.CTe().signature().X509Certificate.isEmpty());
    EXPECT_TRUE(item.VerificarAssinatura()) << item.ErroValidacao.toStdString();
    // Validated with the QR-code group already in place, so the group's position is checked
    // against the schema as well.
    EXPECT_NO_THROW(item.Validar()) << item.ErroValidacaoCompleto.toStdString();

    // xmlsec1 verifies the signed document with the certificate.
    const QString arquivo = dir_.path() + "/assinado.xml";
    const QString pem = dir_.path() + "/cert.pem";
    // The document and the certificate are written to files because xmlsec1 reads both from disk.
    // They are closed before it starts, so that buffered data has reached them.
    QFile f(arquivo), p(pem);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && p.open(QIODevice::WriteOnly));
    f.write(assinado.toUtf8());
    p.write(teste::CertificadoCNPJTransporte().pem);
    f.close();
    p.close();
    QProcess xmlsec;
    xmlsec.start("xmlsec1",
                 {"--verify", "--id-attr:Id", "infCte", "--pubkey-cert-pem", pem, arquivo});
    ASSERT_TRUE(xmlsec.waitForFinished(20000));
    // xmlsec1 ends with 0 only when the signature verifies; its error output is shown otherwise.
    EXPECT_EQ(xmlsec.exitCode(), 0) << xmlsec.readAllStandardError().toStdString();

    // Signing again does not write a second QR-code group.
    item.Assinar();
    EXPECT_EQ(item.XMLAssinado().count("<infCTeSupl>"), 1);
    EXPECT_TRUE(item.VerificarAssinatura());
    // A changed text no longer verifies.
    QString adulterado = item.XMLAssinado();
    // One letter inside infCte changes, which is enough to alter the digest while the XML stays
    // well formed.
    adulterado.replace("PRESTACAO DE SERVICO", "PRESTACAO DE SERVICX");
    teste::ConferirAlteradoNaoVerifica(cte_.Conhecimentos(), adulterado,
                                       "Falha na validação da assinatura do Conhecimento: ");
}

// Goes through the pairings of issuer and certificate: another company, the same person, another
// person, and a company with a person's certificate.
TEST_F(ListaCTe, OnlyTheIssuersCertificateSigns) {
    Conhecimento& alheio = Novo([](TCTe& c) {
        teste::PreencherCTe(c);
        c.Emit().CNPJ = "46377222000129";
    });
    EXPECT_THROW(alheio.Assinar(), dfe::EFxDFeException);
    // Either no text was generated or it was left unsigned; both show that the refusal came before
    // a signature was made.
    EXPECT_TRUE(alheio.XMLOriginal().isEmpty() || !alheio.XMLOriginal().contains("<Signature"));
    // A person issuing with a CPF certificate signs; another CPF is refused.
    Certificado(CertificadoCPF());
    Conhecimento& pessoa = Novo([](TCTe& c) {
        teste::PreencherCTe(c);
        c.Emit().CNPJ = "12345678909";
    });
    EXPECT_NO_THROW(pessoa.Assinar());
    EXPECT_TRUE(pessoa.VerificarAssinatura()) << pessoa.ErroValidacao.toStdString();
    // The rules pass for an 11-digit issuer because it is padded to 14 in the key comparison,
    // giving 00012345678909.
    EXPECT_TRUE(pessoa.ValidarRegrasdeNegocios()) << pessoa.ErroRegrasdeNegocios.toStdString();
    Conhecimento& outraPessoa = Novo([](TCTe& c) {
        teste::PreencherCTe(c);
        c.Emit().CNPJ = "98765432100";
    });
    // The CPF certificate is still loaded here, so only the issuer's number differs from the case
    // that signed.
    EXPECT_THROW(outraPessoa.Assinar(), EFxCTeException);
    // A company document with a person's certificate.
    Conhecimento& empresa = Novo();
    EXPECT_THROW(empresa.Assinar(), EFxCTeException);
}

TEST_F(ListaCTe, ValidationChecksTheModalThenTheDocument) {
    struct Caso {
        const char* nome;
        TModeloCTe modelo;
        std::function<void(TCTe&)> preencher;
    };
    // The cases cover both paths of Validar: GTV-e and the CT-e OS of valuables go straight to the
    // document's schema, the others have their modal checked first. The air CT-e shows that model
    // 57 is not limited to road transport.
    const std::vector<Caso> casos = {
        {"CT-e", TModeloCTe::moCTe, teste::PreencherCTe},
        {"CT-e OS", TModeloCTe::moCTeOS, teste::PreencherCTeOS},
        {"CT-e OS de valores", TModeloCTe::moCTeOS, teste::PreencherCTeOSValores},
        {"GTV-e", TModeloCTe::moGTVe, teste::PreencherGTVe},
        {"CT-e simplificado", TModeloCTe::moCTeSimp, teste::PreencherCTeSimp},
        {"CT-e aereo", TModeloCTe::moCTe,
         [](TCTe& c) { teste::PreencherCTeModal(c, dfe::TModal::mdAereo); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Set before the item is made, since the constructor takes ide.modelo from it, and it also
        // decides which element Assinar signs.
        cte_.Configuracoes().Geral().SetModeloDF(c.modelo);
        Conhecimento& item = Novo(c.preencher);
        // An issuer of 11 digits is a person and needs the CPF certificate; the others use the
        // company's.
        Certificado(item.CTe().Emit().CNPJ.size() == 11 ? CertificadoCPF()
                                                        : teste::CertificadoCNPJTransporte());
        item.Assinar();
        EXPECT_NO_THROW(item.Validar()) << item.ErroValidacaoCompleto.toStdString();
        EXPECT_TRUE(item.VerificarAssinatura()) << item.ErroValidacao.toStdString();
    }
}

TEST_F(ListaCTe, ValidationFailuresNameTheDocumentAndTheSchemaMessage) {
    // Runs the whole test with the schema message hidden and shown: the switch changes only the
    // message thrown, while both stored messages are checked each time.
    for (bool exibir : {false, true}) {
        SCOPED_TRACE(exibir);
        cte_.Configuracoes().Geral().ExibirErroSchema = exibir;
        Conhecimento& item = Novo();
        // The document written without what the pattern matches and validated: the message it
        // raises (none when it validates).
        const auto validarSem = [&item](const char* padrao) {
            // Generating again first restores the full text, so what an earlier call removed does
            // not carry over into the next.
            item.GerarXML();
            QString texto = item.XMLOriginal();
            texto.remove(QRegularExpression(QString::fromLatin1(padrao)));
            item.SetXMLOriginal(texto);
            try {
                item.Validar();
                // Records the failure without stopping; the empty string returned afterwards then
                // fails the comparisons as well.
                ADD_FAILURE() << "validated";
            } catch (const EFxCTeException& e) {
                return e.Mensagem();
            }
            return QString();
        };
        // A broken modal: the road group without its RNTRC.
        const QString modal = validarSem("<RNTRC>[^<]*</RNTRC>");
        EXPECT_EQ(modal, exibir ? item.ErroValidacaoCompleto : item.ErroValidacao);
        EXPECT_TRUE(item.ErroValidacao.startsWith("Falha na validação do Modal do Conhecimento: " +
                                                  QString::number(item.CTe().ide().nCT) + "\r\n"));
        EXPECT_TRUE(item.ErroValidacaoCompleto.contains("RNTRC"))
            << item.ErroValidacaoCompleto.toStdString();
        // A document without a required element.
        const QString dados = validarSem("<natOp>[^<]*</natOp>");
        EXPECT_EQ(dados, exibir ? item.ErroValidacaoCompleto : item.ErroValidacao);
        EXPECT_TRUE(
            item.ErroValidacao.startsWith("Falha na validação dos dados do Conhecimento: "));
        // A schema message may name the missing element or the one found in its place, so either
        // natOp or its neighbour is accepted.
        EXPECT_TRUE(item.ErroValidacaoCompleto.contains("CFOP") ||
                    item.ErroValidacaoCompleto.contains("natOp"))
            << item.ErroValidacaoCompleto.toStdString();
        // A CT-e OS of valuables validates the document only: a broken road group passes, while
        // the same group breaks a passenger CT-e OS.
        for (bool valores : {true, false}) {
            cte_.Configuracoes().Geral().SetModeloDF(TModeloCTe::moCTeOS);
            Conhecimento& os = Novo(teste::PreencherCTeOS);
            os.Assinar();
            // The kind of service decides (the text keeps its road group).
            if (valores)
                os.CTe().ide().tpServ = TTipoServico::tsTranspValores;
            QString semTAF = os.XMLOriginal();
            semTAF.replace(QRegularExpression("<rodoOS><TAF>[^<]*</TAF>"), "<rodoOS><XX>1</XX>");
            // Guards against a pattern that matches nothing, which would make the valuables case
            // pass without testing anything.
            ASSERT_NE(semTAF, os.XMLOriginal());
            os.SetXMLOriginal(semTAF);
            if (valores)
                EXPECT_NO_THROW(os.Validar()) << os.ErroValidacaoCompleto.toStdString();
            else
                EXPECT_THROW(os.Validar(), EFxCTeException);
            // The next round of the outer loop creates an ordinary CT-e, so the configured model
            // is put back.
            cte_.Configuracoes().Geral().SetModeloDF(TModeloCTe::moCTe);
        }
        // No document element.
        item.SetXMLOriginal("<outro/>");
        EXPECT_THROW(item.Validar(), EFxCTeException);
        EXPECT_TRUE(item.ErroValidacaoCompleto.endsWith("CTe não encontrada no XML"));
    }
}

TEST_F(ListaCTe, BusinessRules) {
    // mudar alters a document that was complete, so each failing case breaks a rule on purpose.
    struct Caso {
        const char* nome;
        std::function<void(TCTe&)> mudar;
        const char* regra;  // the failing rule's code, none for a pass
    };
    // Some changes break more than one rule: a new cCT no longer matches the key, so 502 appears
    // beside 897. The municipality 3304557 is not part of the key and gives state 33.
    const std::vector<Caso> casos = {
        {"ok", [](TCTe&) {}, nullptr},
        {"serie 889", [](TCTe& c) { c.ide().serie = 889; }, nullptr},
        {"serie 890", [](TCTe& c) { c.ide().serie = 890; }, "503-"},
        {"chave", [](TCTe& c) { c.ide().nCT += 1; }, "502-"},
        {"codigo", [](TCTe& c) { c.ide().cCT = 12345678; }, "897-"},
        {"ambiente", [](TCTe& c) { c.ide().tpAmb = TFxTipoAmbiente::taHomologacao; }, "252-"},
        {"uf", [](TCTe& c) { c.Emit().enderEmit().cMun = 3304557; }, "226-"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Conhecimento& item = Novo();
        item.GerarXML();  // the writer completes the key
        c.mudar(item.CTe());
        // serie is part of the key, so these two cases regenerate it. Otherwise 502 would fail
        // serie 889, which has to pass without any message.
        if (std::string(c.nome) == "serie 889" || std::string(c.nome) == "serie 890")
            item.GerarXML();
        const bool ok = item.ValidarRegrasdeNegocios();
        if (!c.regra) {
            EXPECT_TRUE(ok) << item.ErroRegrasdeNegocios.toStdString();
            EXPECT_TRUE(item.ErroRegrasdeNegocios.isEmpty());
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_TRUE(item.ErroRegrasdeNegocios.startsWith(
            "Erro(s) nas Regras de negócios do Conhecimento: " +
            QString::number(item.CTe().ide().nCT) + "\r\n"))
            << item.ErroRegrasdeNegocios.toStdString();
        // The line break before the code requires the rule to begin a line of its own, after the
        // heading or after another rule.
        EXPECT_TRUE(item.ErroRegrasdeNegocios.contains("\r\n" + QString::fromLatin1(c.regra)))
            << item.ErroRegrasdeNegocios.toStdString();
    }
    QString erros;
    // The list still holds the items of every case, so its joined messages must include that of
    // serie 890.
    EXPECT_FALSE(cte_.Conhecimentos().ValidarRegrasdeNegocios(erros));
    EXPECT_TRUE(erros.contains("503-Rejeição: Série utilizada fora da faixa permitida"));
    teste::ConferirListaVazia(cte_.Conhecimentos(), false, "Nenhum CTe carregado");
}

TEST_F(ListaCTe, LoadFromStringSplitsTheDocumentsOfAText) {
    Conhecimento& a = Novo();
    a.Assinar();
    Conhecimento& b = Novo([](TCTe& c) {
        teste::PreencherCTe(c);
        c.ide().nCT = 4321;
    });
    b.Assinar();
    // The list is emptied below: the texts and keys are kept apart.
    const QString assinadoA = a.XMLAssinado(), assinadoB = b.XMLAssinado();
    const QStringList chaves = {a.NumID(), b.NumID()};
    // Drops the declaration in front of the document, because it could not stand inside a wrapper.
    auto corpo = [](const QString& xml) { return xml.mid(xml.indexOf("<CTe")); };
    const QString proc =
        "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">%1"
        "<protCTe versao=\"4.00\"><infProt><tpAmb>1</tpAmb></infProt></protCTe>"
        "</cteProc>";
    // The line break between the two wrappers falls into the second piece, which has to load all
    // the same.
    const QString dois = proc.arg(corpo(assinadoA)) + "\n" + proc.arg(corpo(assinadoB));
    struct Caso {
        const char* nome;
        QString texto;
        int itens;
    };
    // The expected count doubles as the expected return value: zero documents must give false on
    // the emptied list.
    const std::vector<Caso> casos = {
        {"dois cteProc", dois, 2},
        {"BOM e declaracao",
         QChar(0xFEFF) + QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + corpo(assinadoA),
         1},
        {"texto antes", "lixo " + corpo(assinadoA), 1},
        {"nenhum", "<outro/>", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TConhecimentos& lista = cte_.Conhecimentos();
        lista.Clear();
        // Loads with aGerarCTe set. The documents are signed, so their text must be left as it is,
        // which the signature check below confirms.
        EXPECT_EQ(lista.LoadFromString(c.texto, true), c.itens > 0);
        ASSERT_EQ(lista.Count(), c.itens);
        for (int i = 0; i < lista.Count(); ++i) {
            EXPECT_EQ(lista[i].NumID(), chaves[i]);
            EXPECT_TRUE(lista[i].VerificarAssinatura()) << lista[i].ErroValidacao.toStdString();
        }
    }
    cte_.Conhecimentos().Clear();
    cte_.Conhecimentos().LoadFromString(dois);
    ASSERT_EQ(cte_.Conhecimentos().Count(), 2);
    // Each piece has to reach the end of its own wrapper and not stop at </CTe>, or the protocol
    // would be lost.
    EXPECT_TRUE(cte_.Conhecimentos()[0].XMLOriginal().endsWith("</cteProc>"));
    EXPECT_TRUE(cte_.Conhecimentos()[1].XMLOriginal().endsWith("</cteProc>"));

    // Simplified CT-e in the older package's wrapper.
    cte_.Conhecimentos().Clear();
    cte_.Configuracoes().Geral().SetModeloDF(TModeloCTe::moCTeSimp);
    Certificado(CertificadoCPF());
    // (unsigned: the core's signed-shape check admits no signed CTeSimp in this wrapper)
    Conhecimento& simp = Novo(teste::PreencherCTeSimp);
    simp.GerarXML();
    const QString simpCorpo = simp.XMLOriginal().mid(simp.XMLOriginal().indexOf("<CTeSimp"));
    const QString simpChave = simp.NumID();
    // This wrapper closes with </cteProcSimp>, the third tag tried, which of the four kinds only
    // the simplified one has.
    const QString antigo =
        "<cteProcSimp xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">" + simpCorpo +
        "</cteProcSimp>";
    cte_.Conhecimentos().Clear();
    // The same document appears twice and yields two items, since loading does not look for
    // duplicate keys.
    ASSERT_TRUE(cte_.Conhecimentos().LoadFromString(antigo + "\r\n" + antigo));
    ASSERT_EQ(cte_.Conhecimentos().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(cte_.Conhecimentos()[i].XMLOriginal().endsWith("</cteProcSimp>"));
        EXPECT_EQ(cte_.Conhecimentos()[i].NumID(), simpChave);
    }
    cte_.Configuracoes().Geral().SetModeloDF(TModeloCTe::moCTe);
    Certificado(teste::CertificadoCNPJTransporte());

    // A file in ISO-8859-1 with its declaration, and the file name kept.
    const QString latin = dir_.path() + "/latin.xml";
    QFile f(latin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    Conhecimento& acento = Novo([](TCTe& c) {
        teste::PreencherCTe(c);
        c.Compl().xObs = "ENTREGA NO PÁTIO";
    });
    // Accents have to survive the writer, as the accented Á is what this part follows through the
    // encodings.
    cte_.Configuracoes().Geral().RetirarAcentos = false;
    const QString texto = acento.GerarXML();
    // In ISO-8859-1 the Á is the single byte 0xC1, which is not valid UTF-8, so the file reads
    // correctly only if its declaration is honoured.
    f.write(("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + texto.mid(texto.indexOf("<CTe")))
                .toLatin1());
    f.close();
    cte_.Conhecimentos().Clear();
    ASSERT_TRUE(cte_.Conhecimentos().LoadFromFile(latin));
    EXPECT_EQ(cte_.Conhecimentos()[0].CTe().Compl().xObs, "ENTREGA NO PÁTIO");
    EXPECT_EQ(cte_.Conhecimentos()[0].NomeArq, latin);
    // A decoded text declaring UTF-8 keeps its accents.
    cte_.Conhecimentos().Clear();
    // This text declares UTF-8 but is already decoded; decoding it a second time would spoil the
    // accent.
    ASSERT_TRUE(cte_.Conhecimentos().LoadFromString(texto));
    EXPECT_EQ(cte_.Conhecimentos()[0].CTe().Compl().xObs, "ENTREGA NO PÁTIO");
}

// The check before the parse and the reader's check of the tree give one verdict in one
// wording on each document of the table, from the text and from the file's bytes; the list
// loads what both admit and refuses the rest in those words. The writer's CT-e with the
// mandatory compl/fluxo group, indented inside a cteProc, reads.
TEST_F(ListaCTe, TheEarlyCheckAndTheReaderAgreeOnEachDocument) {
    QFile modelo(bo_caminhos::CTE_XML_ESPERADOS() + "/cte_400.xml");
    ASSERT_TRUE(modelo.open(QIODevice::ReadOnly));
    const QString cte = QString::fromUtf8(modelo.readAll()).trimmed();
    // Makes sure the sample really has an indented fluxo group, which the first case is about.
    ASSERT_TRUE(cte.contains("<fluxo>\n"));
    // Wraps a document as a processed one and indents each of its lines, so that blank text nodes
    // stand between the elements.
    const auto proc = [&](const QString& documento, const char* declaracao) {
        QString recuado = documento;
        recuado.replace("\n", "\n  ");
        return QString::fromLatin1(declaracao) +
               "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">\n  " +
               recuado + "\n</cteProc>\n";
    };
    const char* utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    struct Caso {
        const char* nome;
        QString texto;
        QByteArray bytes;  // the file; the text's UTF-8 when empty
        const char* recusa;
    };
    const QString acentos = QString::fromUtf8("ENTREGA NO PÁTIO DE SÃO JOSÉ € Š Ž Œ");
    const QString latin9 = proc(QString(cte).replace("CARGA FRAGIL", acentos),
                                "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n");
    QByteArray bytesLatin9 = latin9.toLatin1();
    // The four characters € Š Ž Œ do not exist in ISO-8859-1. The same conversion on both sides
    // finds their placeholders, which are replaced by the ISO-8859-15 bytes A4, A6, B4 and BC.
    bytesLatin9.replace(QString::fromUtf8("€ Š Ž Œ").toLatin1(), "\xA4 \xA6 \xB4 \xBC");
    const QString latin1 = proc(QString(cte).replace("TRANSPORTADORA TESTE LTDA",
                                                     QString::fromUtf8("TRANSPORTADORA ÇÃÕ°ª")),
                                "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n");
    // 61 characters against a maximum of 60. Each is the single byte 0xBA in the file, which in
    // UTF-8 could only continue another character, so the count has to respect the declared
    // encoding.
    const QString nomeLongo =
        proc(QString(cte).replace("TRANSPORTADORA TESTE LTDA", QString(61, QChar(0xBA))),
             "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n");
    QString crlf = proc(cte, utf8);
    crlf.replace("\n", "\r\n");
    // XML reads CR LF as one line feed. 1999 letters and a line end make 2000 characters and pass;
    // 2000 letters make 2001 and are refused.
    const auto obs = [&](int tamanho) {
        return proc(QString(cte).replace("CARGA FRAGIL", QString(tamanho, 'O') + "|"), utf8)
            .replace("|", "\r\n");
    };
    const QString obsLonga = obs(1999);
    const QString obsPassa = obs(2000);
    const Caso casos[] = {
        {"indented cteProc with compl/fluxo", proc(cte, utf8), {}, nullptr},
        {"CR LF line ends", crlf, {}, nullptr},
        {"a CR LF counted once at the maximum", obsLonga, {}, nullptr},
        {"one past it",
         obsPassa,
         {},
         "Texto de <cteProc/CTe/infCte/compl/xObs> com 2001 caracteres; o leiaute admite no "
         "máximo 2000"},
        {"ISO-8859-15 with accents", latin9, bytesLatin9, nullptr},
        {"ISO-8859-1 with bytes 0x80-0xBF", latin1, latin1.toLatin1(), nullptr},
        {"a Latin-1 name past its maximum", nomeLongo, nomeLongo.toLatin1(),
         "Texto de <cteProc/CTe/infCte/emit/xNome> com 61 caracteres; o leiaute admite no "
         "máximo 60"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QByteArray bytes = c.bytes.isEmpty() ? c.texto.toUtf8() : c.bytes;
        const auto esperado = c.recusa ? std::optional<QString>(QString::fromUtf8(c.recusa))
                                       : std::optional<QString>();
        EXPECT_EQ(dfe::ErroTamanhoNoTexto(QStringView(c.texto), TamanhoMaximoCTe, kMaiorTextoCTe),
                  esperado);
        EXPECT_EQ(dfe::ErroTamanhoNoTexto(QByteArrayView(bytes), TamanhoMaximoCTe, kMaiorTextoCTe),
                  esperado);
        // Proves that the bytes and the text of a case are the same document, without which
        // comparing their verdicts would mean nothing.
        ASSERT_EQ(dfe::DecodificarXML(bytes), c.texto);
        // The reader's own check, after the parse of the file's bytes.
        dfe::TFxXmlDocument arvore;
        arvore.LoadFromXml(bytes);
        EXPECT_EQ(dfe::ErroTamanho(arvore.Root()->XmlNode(), TamanhoMaximoCTe, kMaiorTextoCTe),
                  esperado);
        // The list, from the file.
        const QString arquivo = dir_.path() + "/tabela.xml";
        QFile f(arquivo);
        // Every case reuses the same path, so the file is truncated to keep the end of a longer
        // predecessor out.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        // A fresh list for each case keeps the count independent of the others and of the
        // component's own list.
        TConhecimentos lista(&cte_);
        QString recusa;
        try {
            lista.LoadFromFile(arquivo);
        } catch (const std::exception& e) {
            recusa = QString::fromUtf8(e.what());
        }
        // An accepted document leaves recusa empty, which is also what a case without an expected
        // refusal compares with.
        EXPECT_EQ(recusa, esperado.value_or(QString()));
        if (!c.recusa) {
            ASSERT_EQ(lista.Count(), 1);
            EXPECT_FALSE(lista[0].CTe().Compl().fluxo().xOrig.isEmpty());
        }
    }
    // The accents of the ISO-8859-15 file read back as written.
    TConhecimentos lista(&cte_);
    const QString arquivo = dir_.path() + "/latin9.xml";
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytesLatin9);
    f.close();
    ASSERT_TRUE(lista.LoadFromFile(arquivo));
    EXPECT_EQ(lista[0].CTe().Compl().xObs, acentos);
    // Handed to the list as a text under its declaration, the same.
    TConhecimentos texto(&cte_);
    // The declaration names ISO-8859-15 although the text is already decoded, so it must not lead
    // to a second decoding.
    ASSERT_TRUE(texto.LoadFromString(latin9));
    EXPECT_EQ(texto[0].CTe().Compl().xObs, acentos);
}

TEST_F(ListaCTe, FileNamesAndSaving) {
    Conhecimento& item = Novo();
    EXPECT_THROW(item.CalcularNomeArquivoCompleto(), EFxCTeException);  // no key yet
    // An Id that is not a valid key must not become part of a file name; here it would carry ../
    // into the path.
    item.CTe().infCTe().Id = "CTe123../../x";
    EXPECT_THROW(item.CalcularNomeArquivoCompleto(), EFxCTeException);
    item.GerarXML();
    const QString chave = item.NumID();
    ASSERT_EQ(chave.size(), 44);
    EXPECT_EQ(item.CalcularNomeArquivoCompleto("a.xml", "/tmp/pasta"), "/tmp/pasta/a.xml");
    // A name with a folder of its own wins, and the folder given beside it is ignored.
    EXPECT_EQ(item.CalcularNomeArquivoCompleto("/outra/a.xml", "/tmp/pasta"), "/outra/a.xml");
    EXPECT_EQ(item.CalcularNomeArquivoCompleto(QString(), dir_.path()),
              dir_.path() + "/" + chave + "-cte.xml");
    // With neither name nor folder given, the path starts at PathCTe, which the fixture set to its
    // temporary folder, and ends with the default name.
    EXPECT_TRUE(item.CalcularNomeArquivoCompleto().startsWith(dir_.path()));
    EXPECT_TRUE(item.CalcularNomeArquivoCompleto().endsWith("/" + chave + "-cte.xml"));

    ASSERT_TRUE(item.GravarXML(QString(), dir_.path()));
    EXPECT_EQ(item.NomeArq, dir_.path() + "/" + chave + "-cte.xml");
    QFile f(item.NomeArq);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).trimmed(), item.XMLOriginal().trimmed());

    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    // Old contents are put in first, so the exact comparison below fails if saving appends to them
    // or leaves part of them behind.
    stream.write("resto antigo que e mais longo do que nada");
    EXPECT_TRUE(item.GravarStream(stream));
    EXPECT_EQ(stream.data(), item.XMLOriginal().toUtf8());

    // The list saves every item; with one name given, the last one stays in the file.
    Conhecimento& segundo = Novo([](TCTe& c) {
        teste::PreencherCTe(c);
        c.ide().nCT = 4321;
    });
    segundo.GerarXML();
    ASSERT_TRUE(cte_.Conhecimentos().GravarXML(dir_.path() + "/lista.xml"));
    QFile lista(dir_.path() + "/lista.xml");
    ASSERT_TRUE(lista.open(QIODevice::ReadOnly));
    EXPECT_TRUE(lista.readAll().contains(segundo.NumID().toLatin1()));
    // ... and loads back from a stream.
    QBuffer leitura;
    leitura.open(QIODevice::ReadWrite);
    segundo.GravarStream(leitura);
    cte_.Conhecimentos().Clear();
    // The buffer stands at its end after being written, so this also relies on LoadFromStream
    // going back to the start.
    ASSERT_TRUE(cte_.Conhecimentos().LoadFromStream(leitura));
    EXPECT_EQ(cte_.Conhecimentos()[0].CTe().ide().nCT, 4321);
    // Made after Clear, which ended the life of item and segundo; neither is used from here on.
    Conhecimento& novo = Novo();

    // Reading XMLAssinado of an unsigned item signs it.
    EXPECT_TRUE(novo.XMLAssinado().contains("<Signature"));

    // Signing saves the signed text when the switches say so.
    cte_.Configuracoes().Arquivos().Salvar = true;
    cte_.Configuracoes().Arquivos().SalvarApenasCTeProcessados = true;
    // NomeArq is chosen beforehand so that the test can look for exactly this file, and see that
    // signing did not write it while only processed documents are to be saved.
    novo.NomeArq = dir_.path() + "/assinado-nao.xml";
    novo.Assinar();
    EXPECT_FALSE(QFile::exists(novo.NomeArq));
    cte_.Configuracoes().Arquivos().SalvarApenasCTeProcessados = false;
    // A second name is used, so the file found afterwards can only come from the signing that
    // follows.
    novo.NomeArq = dir_.path() + "/assinado.xml";
    novo.Assinar();
    ASSERT_TRUE(QFile::exists(novo.NomeArq));
}

}  // namespace
}  // namespace transport::cte
