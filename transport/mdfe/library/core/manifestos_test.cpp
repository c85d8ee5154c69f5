// The MDF-e manifest list: a new item's defaults, signing (the issuer's certificate only, the
// QR-code group put into the signed text), validation (modal, then document) against the
// official 3.00a schemas, the signature checks (own and external), loading texts and files, and
// the file names and saving.

#include "transport/mdfe/library/core/manifestos.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>

#include "transport/mdfe/library/conversions/core/mdfe_exception.h"
#include "transport/mdfe/library/core/leitura_externa_mdfe.h"
#include "transport/mdfe/library/core/testing/mdfe_componente_teste.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_esquema.h"

namespace transport::mdfe {
namespace {

using teste::ComponenteMDFe;

// The QR-code pattern of the 3.00a schema (infMDFeSupl/qrCodMDFe).
const QRegularExpression kPadraoQR(
    QStringLiteral("^((HTTPS?|https?)://.*\\?chMDFe=[0-9]{6}[A-Z0-9]{12}[0-9]{26}&tpAmb=[1-2]"
                   "(&sign=[!-\\x{FF}]{1}[ -\\x{FF}]{0,}[!-\\x{FF}]{1}|[!-\\x{FF}]{1})?)$"));

// Runs f and returns the text of the EFxDFeException it raises. When nothing is raised the result
// is empty, so comparing it with an expected message also fails if the refusal never came. An
// exception of an unrelated type is not caught here and fails the test by itself.
QString Mensagem(const std::function<void()>& f) {
    try {
        f();
    } catch (const dfe::EFxDFeException& e) {
        return e.Mensagem();
    }
    return QString();
}

using ListaMDFe = ComponenteMDFe;

// The configuration is changed before Add, and the assertions then read the new item's model
// without generating any text. This shows that environment and form of emission are in the model
// from the moment the item exists.
TEST_F(ListaMDFe, NewItemTakesTheConfiguredVersionEnvironmentAndForm) {
    mdfe_.Configuracoes().Geral().FormaEmissao = dfe::TFxTipoEmissao::teContingencia;
    mdfe_.Configuracoes().WebServices().Ambiente = dfe::TFxTipoAmbiente::taProducao;
    const TMDFe& m = mdfe_.Manifestos().Add().MDFe();
    EXPECT_EQ(m.Ide().verProc, "FxMDFe");
    EXPECT_EQ(m.Ide().modelo, "58");
    EXPECT_DOUBLE_EQ(m.infMDFe().versao, 3.00);
    EXPECT_EQ(m.Ide().tpAmb, dfe::TFxTipoAmbiente::taProducao);
    EXPECT_EQ(m.Ide().tpEmis, dfe::TFxTipoEmissao::teContingencia);
    EXPECT_EQ(mdfe_.Manifestos().GetNamePath(), "Manifesto");
    // Insert at 0 must return the very element that index 0 then gives, so addresses are compared
    // rather than contents.
    TManifesto* inserido = &mdfe_.Manifestos().Insert(0);
    EXPECT_EQ(inserido, &mdfe_.Manifestos()[0]);
    EXPECT_EQ(Mensagem([] { TManifestos semDono(nullptr); }), "AOwner deve ser do tipo TFxMDFe");
}

// Takes one road manifest through the whole chain: sign, inspect the text and the model, validate,
// verify, then spoil a copy. XMLOriginal must equal XMLAssinado after signing, because the later
// steps have to work on the text that was signed and not on a fresh generation.
TEST_F(ListaMDFe, SignedRoadManifestValidatesAndKeepsItsSignatureAfterTheQrCode) {
    TManifesto& item = Novo();
    item.Assinar();
    const QString xml = item.XMLAssinado();
    EXPECT_EQ(item.XMLOriginal(), xml);
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    // The QR group lies between infMDFe and Signature.
    const qsizetype fimInf = xml.indexOf("</infMDFe>");
    // The closing tag </infMDFe> has 10 characters, so a QR group found at fimInf + 10 starts
    // right behind it, with no blank or line break between. Signature is only required to come
    // later than the group.
    const qsizetype supl = xml.indexOf("<infMDFeSupl>");
    const qsizetype assinatura = xml.indexOf("<Signature");
    ASSERT_GT(fimInf, 0);
    EXPECT_EQ(supl, fimInf + 10);
    EXPECT_GT(assinatura, supl);
    // Signing must also fill the model, not just the text: digest, certificate and the reference,
    // which is "#" followed by the Id of infMDFe.
    EXPECT_FALSE(item.MDFe().signature().DigestValue.isEmpty());
    EXPECT_FALSE(item.MDFe().signature().X509Certificate.isEmpty());
    EXPECT_EQ(item.MDFe().signature().URI, "#" + item.MDFe().infMDFe().Id);

    item.Validar();  // the road group and the document against their schemas
    // The same text is checked again by the test's own schema helper, independently of Validar.
    // The document and the road group each have their own schema, so the group is taken out and
    // checked alone.
    teste::EsquemaMDFe esquema;
    EXPECT_TRUE(esquema.Valida(xml, "mdfe_v3.00.xsd"));
    EXPECT_TRUE(
        esquema.Valida(teste::EsquemaMDFe::Sozinho(xml, "rodo"), "mdfeModalRodoviario_v3.00.xsd"));
    EXPECT_TRUE(item.VerificarAssinatura()) << item.ErroValidacao.toStdString();
    EXPECT_TRUE(kPadraoQR.match(item.MDFe().infMDFeSupl().qrCodMDFe).hasMatch())
        << item.MDFe().infMDFeSupl().qrCodMDFe.toStdString();
    EXPECT_TRUE(item.MDFe().infMDFeSupl().qrCodMDFe.startsWith(
        "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" + item.NumID() + "&tpAmb=2"));

    // One changed byte inside the signed part breaks it.
    QString alterado = xml;
    // The replacement keeps the length and the structure and changes one letter of a city name, so
    // the XML stays well formed and the failure can come from the signature. The ASSERT_NE below
    // guards against a fixture whose text no longer contains that name, where nothing would be
    // altered.
    alterado.replace("<xMunCarrega>Sao Paulo</xMunCarrega>",
                     "<xMunCarrega>Sao Paulu</xMunCarrega>");
    ASSERT_NE(alterado, xml);
    ::transport::teste::ConferirAlteradoNaoVerifica(
        mdfe_.Manifestos(), alterado, "Falha na validação da assinatura do Manifesto: 4567\r\n");
}

// In contingency the QR text gets a sign parameter. The test takes it out of the model, decodes it
// and checks it against the access key, then makes sure that the longer QR text still passes the
// schemas and the document's signature check.
TEST_F(ListaMDFe, ContingencyQrCodeCarriesTheKeySignedByTheCertificate) {
    TManifesto& item = Novo();
    item.MDFe().Ide().tpEmis = dfe::TFxTipoEmissao::teContingencia;
    item.Assinar();
    const QString qr = item.MDFe().infMDFeSupl().qrCodMDFe;
    EXPECT_TRUE(kPadraoQR.match(qr).hasMatch()) << qr.toStdString();
    const qsizetype sign = qr.indexOf("&sign=");
    ASSERT_GT(sign, 0);
    // "&sign=" has 6 characters, so mid(sign + 6) starts at the first Base64 character and runs to
    // the end of the text. This works because sign is the last parameter. The bytes it must match
    // are those of NumID.
    const QByteArray assinatura = QByteArray::fromBase64(qr.mid(sign + 6).toLatin1());
    EXPECT_TRUE(mdfe_.SSL().ValidarHash(item.NumID().toLatin1(), dfe::TSSLDgst::dgstSHA1,
                                        assinatura, true));
    item.Validar();
    EXPECT_TRUE(item.VerificarAssinatura());
}

// The certificate is swapped before the manifest is made, and Assinar must refuse it. The two
// checks at the end show that the failed call leaves neither a text nor a signature value in the
// item, so nothing half signed can be saved or sent later.
TEST_F(ListaMDFe, CertificateOfAnotherCompanyIsRefusedBeforeSigning) {
    Certificado(teste::CertificadoOutraEmpresa());
    TManifesto& item = Novo();
    // The core's check raises its own message.
    EXPECT_EQ(Mensagem([&] { item.Assinar(); }),
              "O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
    EXPECT_TRUE(item.XMLOriginal().isEmpty());
    EXPECT_TRUE(item.MDFe().signature().SignatureValue.isEmpty());
}

// Each case damages the model before signing, so the signed text is consistent with its signature
// and the refusal comes from a schema. The expected prefix tells which of the two validation
// stages refused it, and the number in it comes from the manifest.
TEST_F(ListaMDFe, ValidationFailuresNameTheGroupTheNumberAndTheAlerts) {
    struct Caso {
        const char* nome;
        std::function<void(TMDFe&)> estragar;
        const char* prefixo;
    };
    const std::vector<Caso> casos = {
        // A fourth trailer: an alert, and the road schema refuses it.
        {"modal",
         [](TMDFe& m) {
             // The loop makes plates REB1A20 to REB1A23, so the four trailers are distinct and no
             // plate is repeated.
             for (int i = 0; i < 4; ++i) {
                 TveicReboqueCollectionItem& r = m.rodo().veicReboque().New();
                 r.placa = "REB1A2" + QString::number(i);
                 r.tara = 3000;
                 r.capKG = 10000;
                 r.tpCar = TTipoCarroceria::tcFechada;
             }
         },
         "Falha na validação do Modal do Manifesto: 4567\r\n"},
        // An issuer without its name: the document schema refuses it.
        {"dados", [](TMDFe& m) { m.Emit().xNome.clear(); },
         "Falha na validação dos dados do Manifesto: 4567\r\n"},
    };
    // Both settings run over the same cases: ErroValidacao and ErroValidacaoCompleto must be
    // filled the same way each time, and ExibirErroSchema decides which of them is raised as the
    // message.
    for (const bool exibir : {false, true}) {
        mdfe_.Configuracoes().Geral().ExibirErroSchema = exibir;
        for (const auto& caso : casos) {
            // Clearing first leaves one manifest per case, so alerts and errors of the previous
            // case cannot leak into the next.
            mdfe_.Manifestos().Clear();
            TManifesto& item = Novo();
            caso.estragar(item.MDFe());
            item.Assinar();
            if (QString(caso.nome) == "modal") {
                ASSERT_FALSE(item.Alertas.isEmpty());
            }
            const QString msg = Mensagem([&] { item.Validar(); });
            EXPECT_EQ(item.ErroValidacao, caso.prefixo + item.Alertas) << caso.nome;
            EXPECT_TRUE(item.ErroValidacaoCompleto.startsWith(item.ErroValidacao + "\r\n"));
            // The complete text is the short one, a CRLF and the schema's detail. Two characters
            // are allowed for the CRLF, so being longer than size + 2 proves that some detail
            // follows.
            EXPECT_GT(item.ErroValidacaoCompleto.size(), item.ErroValidacao.size() + 2);
            EXPECT_EQ(msg, exibir ? item.ErroValidacaoCompleto : item.ErroValidacao) << caso.nome;
        }
    }
    // A manifest without any modal group names the schema of no modal, which is missing.
    mdfe_.Manifestos().Clear();
    TManifesto& item = Novo();
    item.Assinar();
    QString semModal = item.XMLAssinado();
    // The group is cut out of the signed text, not out of the model, and put back with
    // SetXMLOriginal, so validation sees a manifest that names no modal. The dot does not match a
    // line break, so the pattern relies on infModal standing on a single line.
    semModal.replace(QRegularExpression("<infModal[^>]*>.*</infModal>"), "");
    item.SetXMLOriginal(semModal);
    // The core's validator raises its missing-file error before the data check.
    const QString msg = Mensagem([&] { item.Validar(); });
    EXPECT_TRUE(msg.contains("Erro_v3.00.xsd") && msg.endsWith("Não encontrado"))
        << msg.toStdString();
}

// ---- loading ----

QString Processado(const QString& assinado, const QString& chave) {
    // Wraps a signed manifest in mdfeProc with an authorised protocol for the key given, which the
    // caller may choose to differ from the manifest's. The XML declaration has to go first, since
    // it is allowed only at the very start of a document and would make the wrapped text
    // malformed. The digVal "abc=" is a placeholder that matches no manifest; the external check
    // test replaces it.
    QString mdfe = assinado;
    mdfe.remove(QRegularExpression("^<\\?xml[^>]*\\?>"));
    return "<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">" + mdfe +
           "<protMDFe versao=\"3.00\"><infProt><tpAmb>2</tpAmb><verAplic>SVRS</verAplic>"
           "<chMDFe>" +
           chave +
           "</chMDFe><dhRecbto>2026-03-02T10:31:00-03:00</dhRecbto><nProt>935260000000001"
           "</nProt><digVal>abc=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do MDF-e"
           "</xMotivo></infProt></protMDFe></mdfeProc>";
}

// Each case gives a text, the keys expected in order and the status of each document: 100 when it
// comes with the protocol above, 0 for a bare MDFe, which has none. For example bareA + procB must
// give two items with statuses 0 and 100.
TEST_F(ListaMDFe, LoadingSplitsTheDocumentsATextHolds) {
    TManifesto& a = Novo();
    a.Assinar();
    TManifesto& b = Novo();
    // Another number gives the second manifest another key, so the cases can tell the two
    // documents and their order apart.
    b.MDFe().Ide().nMDF = 4568;
    b.Assinar();
    const QString procA = Processado(a.XMLAssinado(), a.NumID());
    const QString procB = Processado(b.XMLAssinado(), b.NumID());
    QString bareA = a.XMLAssinado();
    bareA.remove(QRegularExpression("^<\\?xml[^>]*\\?>"));

    struct Caso {
        const char* nome;
        QString texto;
        QStringList chaves;
        QList<int> status;
    };
    const QString bom = QString(QChar(0xFEFF));
    // Texts and keys are copied into the cases here, before the loop clears the list that holds a
    // and b. Neither reference may be used after that first Clear.
    const std::vector<Caso> casos = {
        {"dois processados juntos", procA + procB, {a.NumID(), b.NumID()}, {100, 100}},
        {"dois processados com quebra", procA + "\r\n" + procB, {a.NumID(), b.NumID()}, {100, 100}},
        {"MDFe sozinho", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + bareA, {a.NumID()}, {0}},
        {"MDFe e depois um processado", bareA + procB, {a.NumID(), b.NumID()}, {0, 100}},
        {"marca de ordem", bom + procA, {a.NumID()}, {100}},
        {"sem </MDFe>", "<MDFe><infMDFe/>", {}, {}},
    };
    for (const auto& caso : casos) {
        mdfe_.Manifestos().Clear();
        // With the list emptied beforehand, the result is true exactly when a document was loaded.
        // The case without a closing </MDFe> expects false and a count of 0, with no exception.
        const bool ok = mdfe_.Manifestos().LoadFromString(caso.texto);
        EXPECT_EQ(ok, !caso.chaves.isEmpty()) << caso.nome;
        ASSERT_EQ(mdfe_.Manifestos().Count(), caso.chaves.size()) << caso.nome;
        for (int i = 0; i < caso.chaves.size(); ++i) {
            TManifesto& m = mdfe_.Manifestos().Items(i);
            EXPECT_EQ(m.NumID(), caso.chaves[i]) << caso.nome;
            EXPECT_EQ(m.cStat(), caso.status[i]) << caso.nome;
            // Each document ends exactly at its closing tag and is kept as received.
            EXPECT_TRUE(m.XMLOriginal().endsWith(caso.status[i] ? "</mdfeProc>" : "</MDFe>"))
                << caso.nome;
            EXPECT_TRUE(m.VerificarAssinatura()) << caso.nome << m.ErroValidacao.toStdString();
        }
    }
    // Nothing new loaded: the result says whether the list already held documents.
    mdfe_.Manifestos().Clear();
    Novo();
    EXPECT_TRUE(mdfe_.Manifestos().LoadFromString("<nada/>"));
    EXPECT_EQ(mdfe_.Manifestos().Count(), 1);

    // The 8-bit reading of UTF-8 with its byte-order mark.
    mdfe_.Manifestos().Clear();
    // fromLatin1 turns each UTF-8 byte into one character, so the mark arrives as three characters
    // instead of the single U+FEFF of the case above. The load must recognise this form too.
    const QString oitoBits = QString::fromLatin1(QByteArray("\xEF\xBB\xBF") + procA.toUtf8());
    ASSERT_TRUE(mdfe_.Manifestos().LoadFromString(oitoBits));
    EXPECT_EQ(mdfe_.Manifestos().Items(0).MDFe().Emit().xNome, "TRANSPORTES TESTE LTDA");
}

TEST_F(ListaMDFe, OversizeTextsAndFilesAreRefusedBeforeReading) {
    // One character over the cap: 32 * 1024 * 1024 + 1 = 33554433. The content is just blanks, so
    // it names no element and the general size message is expected. The file below gets the same
    // size through resize, without writing any content.
    const QString grande(TManifestos::kTamanhoMaximo + 1, QLatin1Char(' '));
    const QString msg = "XML do MDF-e recusado: maior que o limite de 32 MB";
    EXPECT_EQ(Mensagem([&] { mdfe_.Manifestos().LoadFromString(grande); }), msg);
    QFile f(dir_.filePath("grande.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(TManifestos::kTamanhoMaximo + 1));
    f.close();
    EXPECT_EQ(Mensagem([&] { mdfe_.Manifestos().LoadFromFile(f.fileName()); }), msg);
    EXPECT_EQ(mdfe_.Manifestos().Count(), 0);

    // A manifest past the cap for a 50 MB name is refused naming the element, from a file and
    // a stream, in the words of the reader's own check; so is the reading from outside.
    QString longo = Novo().GerarXML();
    // The generated text was copied into longo, so the list can be emptied and the final count of
    // 0 shows that the refused loads added nothing.
    mdfe_.Manifestos().Clear();
    ASSERT_TRUE(longo.contains("<xNome>TRANSPORTES TESTE LTDA</xNome>"));
    // The name grows to 50 * 1024 * 1024 = 52428800 characters, the count quoted in the expected
    // message. That also puts the whole file over the 32 MB cap, yet the refusal must name the
    // element rather than the file size.
    longo.replace("<xNome>TRANSPORTES TESTE LTDA</xNome>",
                  "<xNome>" + QString(50 * 1024 * 1024, 'A') + "</xNome>");
    const QString recusa = QString::fromUtf8(
        "Texto de <MDFe/infMDFe/emit/xNome> com 52428800 caracteres; o leiaute admite no "
        "máximo 60");
    QFile l(dir_.filePath("longo.xml"));
    ASSERT_TRUE(l.open(QIODevice::WriteOnly));
    l.write(longo.toUtf8());
    l.close();
    EXPECT_EQ(Mensagem([&] { mdfe_.Manifestos().LoadFromFile(l.fileName()); }), recusa);
    // The file was closed after writing so that its bytes are on disk for LoadFromFile. It is
    // opened again here because LoadFromStream takes a device that is ready to be read.
    ASSERT_TRUE(l.open(QIODevice::ReadOnly));
    EXPECT_EQ(Mensagem([&] { mdfe_.Manifestos().LoadFromStream(l); }), recusa);
    EXPECT_EQ(mdfe_.Manifestos().Count(), 0);
    TMDFe destino;
    QString erro;
    try {
        LerMDFeExterno(mdfe_.SSL(), longo, destino, erro);
        // Reached only if the reading raised nothing, which would otherwise let the test pass
        // without a check.
        ADD_FAILURE() << "read";
    } catch (const dfe::EFxException& e) {
        EXPECT_EQ(e.Mensagem(), recusa);
    }
}

// A full round trip: the model is written, read into a second item and written again. Comparing
// the two texts as a whole also catches a loss or a change in any other field of the manifest, not
// just in tpAntecip, which goes out as 1.
TEST_F(ListaMDFe, AdvanceTypeOfAPaymentIsReadBackAndWrittenAgainTheSame) {
    TManifesto& item = Novo();
    TinfANTT& antt = item.MDFe().rodo().infANTT();
    antt.RNTRC = "12345678";
    TinfPagCollectionItem& p =
        teste::PagamentoAVista(antt.infPag(), "PAGADOR UM LTDA", Currency::FromRaw(1000000000));
    p.tpAntecip = TtpAntecip::taPermiteAntecipar;
    const QString gerado = item.GerarXML();
    ASSERT_TRUE(gerado.contains("<tpAntecip>1</tpAntecip>"));

    TManifesto& lido = mdfe_.Manifestos().Add();
    lido.LerXML(gerado);
    EXPECT_EQ(lido.MDFe().rodo().infANTT().infPag().Items(0).tpAntecip,
              TtpAntecip::taPermiteAntecipar);
    EXPECT_EQ(lido.GerarXML(), gerado);
}

// The name given by the file is kept on loading. After the number changes, GerarXML builds a new
// key, and the name becomes the standard one for that key in the same folder, so a later save
// cannot overwrite the received file.
TEST_F(ListaMDFe, LoadedFileKeepsItsNameUntilTheKeyChanges) {
    TManifesto& item = Novo();
    item.Assinar();
    const QString arquivo = dir_.filePath("recebido.xml");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Processado(item.XMLAssinado(), item.NumID()).toUtf8());
    f.close();
    mdfe_.Manifestos().Clear();
    ASSERT_TRUE(mdfe_.Manifestos().LoadFromFile(arquivo));
    TManifesto& lido = mdfe_.Manifestos().Items(0);
    EXPECT_EQ(lido.NomeArq, arquivo);
    lido.MDFe().Ide().nMDF = 999;  // a new key
    lido.GerarXML();
    EXPECT_EQ(lido.NomeArq, QDir(dir_.path()).filePath(lido.NumID() + "-mdfe.xml"));
    EXPECT_EQ(Mensagem([&] { mdfe_.Manifestos().LoadFromFile(dir_.filePath("nao.xml")); }),
              "Arquivo não encontrado: " + dir_.filePath("nao.xml"));
}

// ---- external signature ----

TEST_F(ListaMDFe, ExternalCheckRefusesAManifestSignedByAnotherOrAnUntrustedCertificate) {
    TManifesto& item = Novo();
    item.Assinar();
    QString erros;
    EXPECT_TRUE(mdfe_.Manifestos().VerificarAssinaturaExterna(erros)) << erros.toStdString();
    const QString proprio = item.XMLAssinado();

    // Re-signed by another company's certificate (the own-issuer check is the signer's only).
    struct Caso {
        const char* nome;
        const dfe::testing::CertificadoGerado* cert;
    };
    for (const Caso& caso : {Caso{"outra empresa", &teste::CertificadoOutraEmpresa()},
                             Caso{"sem cadeia", &teste::CertificadoSemCadeia()}}) {
        // A separate signer is used because the item's own Assinar refuses a certificate that is
        // not the issuer's. It leaves the component's certificate as it was.
        dfe::TDFeSSL ssl;
        ssl.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        ssl.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        ssl.SetDadosPFX(caso.cert->pfx);
        ssl.SetSenha("1234");
        QString semAssinatura = proprio;
        // The old signature is removed and a new one made over the unchanged infMDFe. The text is
        // therefore intact and correctly signed, and what differs is who signed it.
        semAssinatura.remove(QRegularExpression("<Signature.*</Signature>"));
        const QString reassinado =
            ssl.Assinar(semAssinatura, QStringLiteral("MDFe"), QStringLiteral("infMDFe"));
        mdfe_.Manifestos().Clear();
        ASSERT_TRUE(mdfe_.Manifestos().LoadFromString(reassinado)) << caso.nome;
        TManifesto& m = mdfe_.Manifestos().Items(0);
        // Its own signature holds; the certificate does not pass.
        EXPECT_TRUE(m.VerificarAssinatura()) << caso.nome;
        EXPECT_FALSE(mdfe_.Manifestos().VerificarAssinaturaExterna(erros)) << caso.nome;
        EXPECT_TRUE(erros.startsWith("Falha na validação da assinatura do Manifesto: 4567\r\n"))
            << erros.toStdString();
        // The prefix checked above takes 53 characters with its CRLF, so a length over 60 means
        // that at least 8 characters of reason follow it.
        EXPECT_GT(erros.size(), 60) << caso.nome << ": the failed check is named";
    }
    ::transport::teste::ConferirListaVazia(mdfe_.Manifestos(), true, "Nenhum MDFe carregado");
}

TEST_F(ListaMDFe, ExternalCheckKeepsAProtocolOnlyAsTheManifestsOwn) {
    TManifesto& item = Novo();
    item.Assinar();
    const QString assinado = item.XMLAssinado();
    const QString chave = item.NumID();
    const QString digest = item.MDFe().signature().DigestValue;
    // Replaces the first two digits of the key, its state code, and keeps its length, so the
    // protocol still carries something that looks like a key but belongs to another manifest.
    const QString outraChave = "43" + chave.mid(2);
    const auto comProtocolo = [&](const QString& chProt, const QString& dig) {
        return QString(Processado(assinado, chProt))
            .replace("<digVal>abc=</digVal>", "<digVal>" + dig + "</digVal>");
    };
    // A protocol is accepted when both its key and its digest are the manifest's. Each is made
    // wrong alone and both together, and an empty digest must count as different, not as nothing
    // to compare. The signed manifest inside is the same in all cases.
    const struct {
        const char* nome;
        QString texto;
        bool aceito;
    } kCasos[] = {
        {"o proprio", comProtocolo(chave, digest), true},
        {"outra chave e outro resumo", comProtocolo(outraChave, "b3V0cm8="), false},
        {"outra chave", comProtocolo(outraChave, digest), false},
        {"outro resumo", comProtocolo(chave, "b3V0cm8="), false},
        {"sem resumo", comProtocolo(chave, ""), false},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.nome);
        mdfe_.Manifestos().Clear();
        ASSERT_TRUE(mdfe_.Manifestos().LoadFromString(c.texto));
        QString erros;
        EXPECT_EQ(mdfe_.Manifestos().VerificarAssinaturaExterna(erros), c.aceito)
            << erros.toStdString();
        EXPECT_EQ(erros, c.aceito ? QString()
                                  : QString("Falha na validação da assinatura do Manifesto: "
                                            "4567\r\nO protocolo do XML não pertence a este "
                                            "MDF-e (chave ou resumo diferentes)\r\n"));
        // The file reader says the same of the same text.
        TMDFe lido;
        QString erro;
        // The direct reader must reach the same verdict, but its message is the bare reason,
        // without the manifest prefix and the closing CRLF that the list adds.
        EXPECT_EQ(LerMDFeExterno(mdfe_.SSL(), c.texto, lido, erro), c.aceito);
        EXPECT_EQ(erro, c.aceito ? QString()
                                 : QString("O protocolo do XML não pertence a este MDF-e (chave "
                                           "ou resumo diferentes)"));
    }
}

// ---- names and saving ----

TEST_F(ListaMDFe, NamesComeOnlyFromKeyShapedIdsAndFollowTheFolderRules) {
    TManifesto& item = Novo();
    item.GerarXML();
    // The expected folder is computed from the configuration with today's date and the issuer's
    // CNPJ and state registration, the same inputs the default name has to use.
    const QString padrao = mdfe_.Configuracoes().Arquivos().GetPathMDFe(
        QDateTime::currentDateTime(), "11222333000181", "110.042.490.114");
    ASSERT_TRUE(item.GravarXML());
    EXPECT_EQ(item.NomeArq, QDir(padrao).filePath(item.NumID() + "-mdfe.xml"));
    EXPECT_TRUE(QFile::exists(item.NomeArq));

    // A name with a folder wins over the folder argument.
    const QString comPasta = dir_.filePath("sub/um.xml");
    QDir().mkpath(dir_.filePath("sub"));
    ASSERT_TRUE(item.GravarXML(comPasta, "/nao/usada"));
    EXPECT_EQ(item.NomeArq, comPasta);
    EXPECT_TRUE(QFile::exists(comPasta));
    // A plain name goes into the given folder.
    EXPECT_EQ(item.CalcularNomeArquivoCompleto("dois.xml", dir_.path()),
              QDir(dir_.path()).filePath("dois.xml"));

    // A loaded Id that is no key never names a file.
    for (const char* id : {"MDFe../../etc/passwd", "MDFe3526031122233300018158001000000009",
                           "MDFe3526031122233300018158001000000009112345678/"}) {
        TManifesto& ruim = mdfe_.Manifestos().Add();
        // The Ids are set directly in the model, as a loaded text could bring them. One climbs out
        // of the folder, one has 34 digits instead of 44, and one has the right length of 44 but
        // ends in a slash. Comparing the folder's listing before and after shows that the refusal
        // came before any file was created.
        ruim.MDFe().infMDFe().Id = id;
        ruim.SetXMLOriginal("<MDFe/>");
        const QStringList antes = QDir(dir_.path()).entryList(QDir::Files);
        EXPECT_EQ(Mensagem([&] { ruim.GravarXML(); }), "ID Inválido. Impossível Salvar XML") << id;
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), antes);
    }
}

// GerarXML alone leaves the text unsigned, and asking for XMLAssinado signs it at that moment. The
// test then covers what this late signing brings with it: the file written when saving is on, and
// the text written to a stream.
TEST_F(ListaMDFe, SignedTextOnDemandAndStreams) {
    TManifesto& item = Novo();
    item.GerarXML();
    EXPECT_FALSE(item.XMLOriginal().contains("<Signature"));
    const QString assinado = item.XMLAssinado();  // signs now
    EXPECT_TRUE(assinado.contains("<Signature"));
    EXPECT_TRUE(item.VerificarAssinatura());

    // Saving configured: signing also writes the signed file under its standard name.
    mdfe_.Configuracoes().Arquivos().Salvar = true;
    TManifesto& outro = Novo();
    outro.MDFe().Ide().nMDF = 4570;
    outro.GerarXML();
    // Called for its effect: the signing it triggers must also save the file. The different number
    // above gives this manifest its own key, so the file found cannot be the first item's.
    outro.XMLAssinado();
    const QString padrao =
        QDir(mdfe_.Configuracoes().Arquivos().GetPathMDFe(QDateTime::currentDateTime(),
                                                          "11222333000181", "110.042.490.114"))
            .filePath(outro.NumID() + "-mdfe.xml");
    EXPECT_TRUE(QFile::exists(padrao)) << padrao.toStdString();

    QBuffer b;
    b.open(QIODevice::ReadWrite);
    // The buffer starts with 100000 bytes of other content and its position at the end. Equality
    // with the XML afterwards shows that GravarStream replaces what was there, neither appending
    // to it nor leaving a tail behind.
    b.write(QByteArray(100000, 'x'));
    ASSERT_TRUE(item.GravarStream(b));
    EXPECT_EQ(b.data(), item.XMLOriginal().toUtf8());

    QString erros;
    mdfe_.Manifestos().Clear();
    EXPECT_FALSE(mdfe_.Manifestos().VerificarAssinatura(erros));
    EXPECT_EQ(erros, "Nenhum MDFe carregado");
}

}  // namespace
}  // namespace transport::mdfe
