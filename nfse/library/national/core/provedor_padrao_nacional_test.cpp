/*
 * Tests the national provider end to end: the component issues, queries and downloads against a
 * fake service whose recorded requests and authorised notes are compared with what the component
 * sent, kept and saved. Replies are replaced through routes, set before the call they affect, to
 * cover error spellings, damaged documents and the packed forms. Other tests look at configuration
 * alone, such as addresses, schema folders and regime codes. The fixtures share the component c_,
 * the provider p_, the server srv_ and a temporary folder, so a test that issues twice must mind
 * the notes already in the list.
 */
#include "nfse/library/national/core/provedor_padrao_nacional.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "nfse/library/component/core/gerenciador_provedores.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/national/core/testing/emissao_nacional_teste.h"
#include "nfse/library/webservice/core/fx_nfsex_webservice.h"
#include "platform/net/decompression.h"

namespace nfse::library {
namespace {

using testing::Resposta;
using testing::RespostaNacional;
using testing::ServicoNacionalFake;

// Base64 output is plain ASCII, so the Latin-1 conversion loses nothing.
QString Base64(const QByteArray& b) {
    return QString::fromLatin1(b.toBase64());
}

// Adds nothing to the base fixture; it gives these tests their own suite name and a parent for
// RespostasEmissao.
class ProvedorNacional : public teste::EmissaoNacional {};

// ---- the issue against the fake service ----

TEST_F(ProvedorNacional, AnIssuePostsTheSignedDpsPackedAndKeepsTheAuthorisedNfse) {
    TNotaFiscal& nota = Nota();
    TNFSeEmiteResponse& r = Emitir();
    // Asserted rather than expected, because the checks below read a note that exists only after
    // success.
    ASSERT_TRUE(r.Sucesso) << Codigos(r.Erros()).toStdString();
    EXPECT_EQ(c_.Status(), TStatusFxNFSe::stNFSeIdle);

    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].metodo, "POST");
    EXPECT_EQ(pedidos[0].path, "/nfse");
    EXPECT_EQ(pedidos[0].nomeMembro, "dpsXmlGZipB64");
    // The body is rebuilt from the recorded gzip bytes and compared whole, so an extra member or
    // even a space would fail.
    EXPECT_EQ(pedidos[0].body,
              ("{\"dpsXmlGZipB64\":\"" + Base64(pedidos[0].membroGZip) + "\"}").toStdString());
    // The gzip header: magic, deflate, no flags, time 0, no extra flags, OS unknown (255).
    EXPECT_EQ(pedidos[0].membroGZip.left(10).toHex(), "1f8b08000000000000ff");

    // The payload is the signed DPS byte for byte.
    const QByteArray dps = pedidos[0].membro;
    // The note keeps the same text that was sent, which lets its signature be checked later
    // against what the service received.
    EXPECT_EQ(dps, nota.XmlRps.toUtf8());
    EXPECT_TRUE(dps.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><DPS"));
    // The document must be a single line: line breaks added after signing could alter the signed
    // content.
    EXPECT_FALSE(dps.contains('\r'));
    EXPECT_FALSE(dps.contains('\n'));
    // An accented text must survive the trip as UTF-8, through packing and unpacking.
    EXPECT_TRUE(QString::fromUtf8(dps).contains(QStringLiteral("Manutenção de software")));
    QString erro;
    // The signature covers the infDPS element, not the whole DPS, so that name is passed to the
    // check.
    EXPECT_TRUE(
        c_.SSL().VerificarAssinatura(QString::fromUtf8(dps), erro, QStringLiteral("infDPS")))
        << erro.toStdString();
    EXPECT_TRUE(c_.SSL().Validar(QString::fromUtf8(dps),
                                 bo_caminhos::NFSE_SCHEMAS_DIR() + "/DPS_v1.01.xsd", erro))
        << erro.toStdString();

    // The NFS-e the service authorised is this note's, kept as received and saved.
    const auto autorizadas = srv_->Autorizadas();
    ASSERT_EQ(autorizadas.size(), 1u);
    const testing::NotaAutorizada& a = autorizadas[0];
    ASSERT_EQ(c_.NotasFiscais().Count(), 1);
    TNotaFiscal& emitida = c_.NotasFiscais().Items(0);
    // Compared as bytes with what the service signed; reformatting the XML could break the
    // authority's signature.
    EXPECT_EQ(emitida.XmlNfse().toUtf8(), a.nfse);
    EXPECT_EQ(emitida.NFSe().Numero, "1");
    EXPECT_EQ(emitida.NFSe().IdentificacaoRps.Numero, "42");
    EXPECT_TRUE(emitida.Confirmada);
    // Both Link and CodigoVerificacao carry the access key after an issue.
    EXPECT_EQ(r.Link, QString::fromStdString(a.chave));
    EXPECT_EQ(r.CodigoVerificacao, QString::fromStdString(a.chave));
    // After an issue idNota holds the DPS id, whereas the query by DPS id puts the access key
    // there.
    EXPECT_EQ(r.idNota, QString::fromStdString(a.idDps));
    EXPECT_EQ(r.NumeroNota, "1");
    EXPECT_EQ(platform::base::TDateTimeToDateTime(r.Data),
              QDateTime(QDate(2026, 1, 15), QTime(10, 0, 5)));
    ASSERT_FALSE(r.NomeArq.isEmpty());
    EXPECT_EQ(r.NomeArq, emitida.NomeArq);
    // The file is read back from disk, so the check covers saving too: same bytes, and a signature
    // that still verifies.
    const QByteArray salvo = Ler(r.NomeArq);
    EXPECT_EQ(salvo, a.nfse);
    EXPECT_TRUE(
        c_.SSL().VerificarAssinatura(QString::fromUtf8(salvo), erro, QStringLiteral("infNFSe")))
        << erro.toStdString();
    EXPECT_EQ(Codigos(r.Alertas()), "");
}

TEST_F(ProvedorNacional, TheQueriesFindWhatTheServiceAuthorised) {
    // The queries need an authorised note on the fake service, so one is issued first.
    Nota();
    ASSERT_TRUE(Emitir().Sucesso);
    const testing::NotaAutorizada a = srv_->Autorizadas().at(0);
    const QString chave = QString::fromStdString(a.chave);
    const QString idDps = QString::fromStdString(a.idDps);

    // The id is accepted in full and without its first three characters, and the path carries it
    // as given.
    for (const QString& id : {idDps, idDps.mid(3)}) {
        c_.ConsultarDPSPorChave(id);
        TNFSeConsultaNFSeporRpsResponse& r = c_.WebService().ConsultaNFSeporRps();
        EXPECT_TRUE(r.Sucesso) << Codigos(r.Erros()).toStdString();
        EXPECT_EQ(r.idNota, chave) << id.toStdString();
        EXPECT_EQ(srv_->Pedidos().back().path, ("/dps/" + id).toStdString());
        EXPECT_EQ(srv_->Pedidos().back().metodo, "GET");
    }

    c_.ConsultarNFSePorChave(chave);
    TNFSeConsultaNFSeResponse& k = c_.WebService().ConsultaNFSe();
    EXPECT_TRUE(k.Sucesso) << Codigos(k.Erros()).toStdString();
    EXPECT_EQ(srv_->Pedidos().back().path, ("/nfse/" + chave).toStdString());
    // The query leaves the unpacked XML in ArquivoRetorno, not the JSON envelope around it.
    EXPECT_EQ(k.ArquivoRetorno.toUtf8(), a.nfse);
    ASSERT_EQ(c_.NotasFiscais().Count(), 1);  // matched by nDPS
    EXPECT_EQ(c_.NotasFiscais().Items(0).XmlNfse().toUtf8(), a.nfse);

    c_.ObterDANFSE(chave);
    TNFSeObterDANFSEResponse& d = c_.WebService().ObterDANFSE();
    EXPECT_TRUE(d.Sucesso) << Codigos(d.Erros()).toStdString();
    EXPECT_EQ(srv_->Pedidos().back().path, ("/danfse/" + chave).toStdString());
    // The PDF goes to the NFS-e folder of the issuer and is named after the key. The path is
    // worked out the same way here, then cleaned so that doubled separators do not matter.
    const QString pdf = c_.Configuracoes().Arquivos().GetPathNFSe(
                            QDateTime(), c_.Configuracoes().Geral().Emitente.CNPJ, QString()) +
                        "/" + chave + "-nfse.pdf";
    EXPECT_EQ(Ler(QDir::cleanPath(pdf)), a.pdf);  // invalid UTF-8 kept

    // A key the service does not know.
    c_.ObterDANFSE(QString(50, QLatin1Char('9')));
    EXPECT_EQ(Codigos(c_.WebService().ObterDANFSE().Erros()),
              "X214|Não foi retornado nenhum DANFSE, chave/ambiente pode estar errado.");
}

TEST_F(ProvedorNacional, TwoDocumentsOrATestSendContactNobody) {
    // Two notes exceed the limit of one DPS for an issue.
    Nota("1");
    Nota("2");
    TNFSeEmiteResponse& r = Emitir();
    EXPECT_EQ(Codigos(r.Erros()),
              "X003|Conjunto de DPS transmitidos (máximo de 1 DPS) excedido. Quantidade atual: 2");
    // The limit is checked before any DPS is generated, so the first note has no XML either.
    EXPECT_TRUE(c_.NotasFiscais().Items(0).XmlRps.isEmpty());

    // The two refused notes must go, or the list would still hold more than one.
    c_.NotasFiscais().Clear();
    // A test send writes no DPS: it only asks the city's convention parameters.
    srv_->Rotear("GET", "/parametrizacao/3550308/convenio",
                 RespostaNacional{200, R"({"mensagem":"ok"})"});
    TNotaFiscal& n = Nota();
    c_.Emitir(QString(), TmodoEnvio::meTeste, false);
    EXPECT_TRUE(c_.WebService().Emite().Sucesso)
        << Codigos(c_.WebService().Emite().Erros()).toStdString();
    EXPECT_TRUE(n.XmlRps.isEmpty());
    // One request in the whole test: this also proves that the refused pair sent nothing.
    ASSERT_EQ(srv_->Pedidos().size(), 1u);
    EXPECT_EQ(srv_->Pedidos()[0].metodo, "GET");
}

TEST_F(ProvedorNacional, TheConnectionTestAsksTheCitysConventionAndWritesNothing) {
    const QString pasta = dir_.filePath(QStringLiteral("salvar"));
    // An empty convention object is enough for the connection test to succeed; its contents are
    // not needed.
    srv_->Rotear("GET", "/parametrizacao/3550308/convenio",
                 RespostaNacional{200, R"({"mensagem":"Parametros","parametrosConvenio":{}})"});
    // No note is added first: the test mode must work with an empty list.
    c_.Emitir(QStringLiteral("1"), TmodoEnvio::meTeste, false);
    TNFSeEmiteResponse& r = c_.WebService().Emite();
    EXPECT_TRUE(r.Sucesso) << Codigos(r.Erros()).toStdString();
    EXPECT_EQ(Codigos(r.Erros()), "");
    EXPECT_EQ(c_.Status(), TStatusFxNFSe::stNFSeIdle);
    const auto pedidos = srv_->Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].metodo, "GET");
    EXPECT_EQ(pedidos[0].path, "/parametrizacao/3550308/convenio");
    // The client certificate must be presented in the TLS connection even for this plain GET.
    EXPECT_FALSE(pedidos[0].certificadoCliente.empty());
    // A folder that was never created also lists as empty, so both outcomes satisfy the check.
    EXPECT_TRUE(QDir(pasta).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(c_.NotasFiscais().Count(), 0);

    // The service's error is the test's.
    srv_->Rotear("GET", "/parametrizacao/3550308/convenio",
                 RespostaNacional{
                     404, R"({"erro":{"codigo":"E1404","descricao":"Municipio nao conveniado"}})"});
    // The same call again, now answered by a 404 with an error body; the response must show this
    // failure and not the earlier success.
    c_.Emitir(QStringLiteral("1"), TmodoEnvio::meTeste, false);
    EXPECT_FALSE(c_.WebService().Emite().Sucesso);
    EXPECT_EQ(Codigos(c_.WebService().Emite().Erros()), "E1404|Municipio nao conveniado");

    // Nobody listening.
    srv_.reset();
    c_.Emitir(QStringLiteral("1"), TmodoEnvio::meTeste, false);
    TNFSeEmiteResponse& f = c_.WebService().Emite();
    EXPECT_FALSE(f.Sucesso);
    ASSERT_EQ(f.Erros().Count(), 1);
    // A connection failure is reported as an item in the response, not thrown to the caller.
    EXPECT_EQ(f.Erros().Items(0).Codigo, "X999");
    EXPECT_EQ(c_.Status(), TStatusFxNFSe::stNFSeIdle);
}

TEST_F(ProvedorNacional, ASigningFailureLeavesTheIssueIdleWithNothingSent) {
    // These bytes are not a PFX container, so loading the certificate fails when the document is
    // to be signed.
    c_.SSL().SetDadosPFX(QByteArray("não é um PFX"));
    Nota();
    // The flag records that some standard exception came out, without tying the test to its type
    // or message.
    bool levantou = false;
    try {
        Emitir();
    } catch (const std::exception&) {
        levantou = true;
    }
    EXPECT_TRUE(levantou);
    // The status must return to idle even when the exception leaves the call.
    EXPECT_EQ(c_.Status(), TStatusFxNFSe::stNFSeIdle);
    EXPECT_TRUE(srv_->Pedidos().empty());
}

// ---- issue replies ----

// An NFS-e of the fake around the DPS the request carried, as the service would answer it;
// changed by the test before it is signed and packed.
struct Emissao {
    QByteArray json;  // the whole reply, or empty for the service's own with the changes below
    // Applied before signing, so the signature also covers the change and the document still
    // verifies.
    std::function<QByteArray(QByteArray)> mudarNfse;
    std::function<QString(QString)> mudarValor;  // of nfseXmlGZipB64
    // 201 is the default of a created note; the error cases set their own status.
    int status = 201;
};

// Adds a route that answers an issue with a document built from the DPS just received, altered
// where the test asks.
class RespostasEmissao : public ProvedorNacional {
protected:
    void Responder(const Emissao& e) {
        // The settings are captured by value because the handler runs later, on a request, when a
        // temporary passed by the caller is already gone.
        srv_->Rotear("POST", "/nfse", [e](const testing::PedidoNacional& p, const std::smatch&) {
            if (!e.json.isEmpty())
                return Resposta(e.status, e.json);
            testing::NotaAutorizada n;
            n.idDps = "DPS";
            // Builds an NFS-e numbered 7 around the received DPS and fills in the access key.
            // Tests can tell the number from the fake's own first note, which is 1.
            QByteArray nfse = ServicoNacionalFake::MontarNfse(p.membro, 7, n.chave);
            if (e.mudarNfse)
                nfse = e.mudarNfse(nfse);
            // Signing comes after the change and before packing; the other order would give a
            // document whose signature fails.
            n.nfse = teste::AssinarComoAutoridade(nfse);
            nlohmann::json j = nlohmann::json::parse(ServicoNacionalFake::RespostaEmissao(n));
            // Changes the packed text itself, after signing and packing, to imitate a damaged or
            // differently encoded member.
            if (e.mudarValor)
                j["nfseXmlGZipB64"] =
                    e.mudarValor(QString::fromStdString(j["nfseXmlGZipB64"])).toStdString();
            return Resposta(e.status, QByteArray::fromStdString(j.dump()));
        });
    }
};

TEST_F(RespostasEmissao, ErrorsInEverySpellingAndTheTransportsE9999) {
    // The table pairs each reply with the joined errors expected. The message without a code adds
    // nothing, so that reply counts as success, and the HTML page, which is not the service's
    // JSON, becomes E9999 with its text.
    const struct {
        const char* nome;
        QByteArray json;
        int status;
        std::string tipo;
        QString erros;
        QString correcao;
    } casos[] = {
        {"erros",
         R"({"erros":[{"codigo":"E0312","descricao":"Data inválida","complemento":"dhEmi"}]})", 400,
         "application/json", "E0312|Data inválida", "dhEmi"},
        {"Erros",
         R"({"Erros":[{"Codigo":"E0312","Descricao":"Data inválida","Complemento":"dhEmi"}]})", 400,
         "application/json", "E0312|Data inválida", "dhEmi"},
        {"erro", R"({"erro":{"codigo":"E0001","descricao":"Um só"}})", 400, "application/json",
         "E0001|Um só", ""},
        {"sem codigo", R"({"erros":[{"descricao":"sem código"}],"chaveAcesso":"1"})", 200,
         "application/json", "", ""},
        {"html", "<html><body>Bad Gateway</body></html>", 502, "text/html",
         "E9999|<html><body>Bad Gateway</body></html>", ""},
    };
    for (const auto& c : casos) {
        // The note of the previous case would otherwise stay in the list and push the issue over
        // its limit of one.
        c_.NotasFiscais().Clear();
        Nota();
        srv_->Rotear("POST", "/nfse", Resposta(c.status, c.json, c.tipo));
        TNFSeEmiteResponse& r = Emitir();
        EXPECT_EQ(Codigos(r.Erros()), c.erros) << c.nome;
        // An empty expected text means no error was read, and that alone must make the issue a
        // success.
        EXPECT_EQ(r.Sucesso, c.erros.isEmpty()) << c.nome;
        // Guards the index: the case without errors has no first item to read.
        if (r.Erros().Count() > 0) {
            EXPECT_EQ(r.Erros().Items(0).Correcao, c.correcao) << c.nome;
        }
    }
}

TEST_F(RespostasEmissao, TheDpsIdInEitherSpellingAndASuccessWithNothing) {
    Nota();
    // An empty idDPS does not count, so the other spelling is used.
    Responder({R"({"idDPS":"","idDps":"DPS123","chaveAcesso":"K"})", {}, {}, 201});
    EXPECT_EQ(Emitir().idNota, "DPS123");
    // With both spellings filled, idDPS wins over idDps.
    Responder({R"({"idDPS":"DPS9","idDps":"DPS123","chaveAcesso":"K"})", {}, {}, 201});
    EXPECT_EQ(Emitir().idNota, "DPS9");
    // Without a key or a document the reply shows no authorised note, so the 201 status alone does
    // not make a success.
    Responder({R"({"idDps":"DPS123"})", {}, {}, 201});
    EXPECT_EQ(Codigos(Emitir().Erros()), "X203|Não foi retornado nenhuma NFSe.");
}

TEST_F(RespostasEmissao, AnNfseThatDoesNotReadIsKeptAsReceivedAndSaved) {
    TNotaFiscal& nota = Nota();
    Emissao e;
    // Inserts a finNFSe right after the infDPS start tag. Since i is where "<infDPS" begins, the
    // search for ">" from there finds the end of that tag and not of an earlier one.
    e.mudarNfse = [](QByteArray x) {
        const qsizetype i = x.indexOf("<infDPS");
        return x.insert(x.indexOf('>', i) + 1, "<finNFSe>7</finNFSe>");
    };
    Responder(e);
    TNFSeEmiteResponse& r = Emitir();
    // An authorised note stays a success even if its XML cannot be read: the trouble goes to the
    // alerts and the error list stays empty.
    EXPECT_TRUE(r.Sucesso);
    EXPECT_EQ(Codigos(r.Erros()), "");
    ASSERT_EQ(r.Alertas().Count(), 1);
    EXPECT_EQ(r.Alertas().Items(0).Codigo, "X999");
    EXPECT_TRUE(r.Alertas().Items(0).Descricao.startsWith(
        "NFS-e autorizada, mas o XML retornado não pôde ser lido: "))
        << r.Alertas().Items(0).Descricao.toStdString();
    ASSERT_EQ(c_.NotasFiscais().Count(), 1);
    // The address is compared, so the note in the list must be the same object and not a
    // replacement.
    EXPECT_EQ(&c_.NotasFiscais().Items(0), &nota);
    EXPECT_TRUE(nota.XmlNfse().contains(QLatin1String("<finNFSe>7</finNFSe>")));
    // Number and key are filled although the full reading failed, while the service description is
    // still the one the note had before the issue.
    EXPECT_EQ(nota.NFSe().Numero, "7");
    EXPECT_EQ(nota.NFSe().CodigoVerificacao, r.Link);
    EXPECT_EQ(nota.NFSe().Servico.Discriminacao, "Manutenção de software e instalação");
    EXPECT_EQ(Ler(r.NomeArq), nota.XmlNfse().toUtf8());
    QString erro;
    // The odd element was inserted before signing, so the stored text verifies only if it was kept
    // unchanged.
    EXPECT_TRUE(c_.SSL().VerificarAssinatura(nota.XmlNfse(), erro, QStringLiteral("infNFSe")))
        << erro.toStdString();
}

TEST_F(RespostasEmissao, APayloadThatDoesNotUnpackKeepsTheReplyAndTheKey) {
    Nota();
    Emissao e;
    // This is valid Base64, eight letters that decode to six zero bytes, but those bytes do not
    // unpack. The failure therefore happens in the unpacking step.
    e.mudarValor = [](const QString&) { return QStringLiteral("AAAAAAAA"); };
    Responder(e);
    TNFSeEmiteResponse& r = Emitir();
    EXPECT_TRUE(r.Sucesso);
    ASSERT_EQ(r.Alertas().Count(), 1);
    EXPECT_TRUE(r.Alertas().Items(0).Descricao.startsWith("NFS-e autorizada, mas"));
    // The raw reply must be kept, since it is the only copy of what the service returned.
    EXPECT_TRUE(r.ArquivoRetorno.contains(QLatin1String("\"nfseXmlGZipB64\":\"AAAAAAAA\"")));
    // The key comes from the reply's own member, so it is there although the document could not be
    // opened.
    EXPECT_EQ(r.Link.size(), 50);
}

TEST_F(RespostasEmissao, PlainXmlIsReadAndEscapedBracketsReachOnlyTheModel) {
    TNotaFiscal& nota = Nota();
    Emissao e;
    e.mudarNfse = [](QByteArray x) {
        // The escaped tags are put in before signing, so the signature covers the text in this
        // form.
        return x.replace("Manutenção de software", "Manutenção &lt;b&gt;de&lt;/b&gt; software");
    };
    // Replaces the packed member with the XML itself, which takes the path where a "<" means there
    // is nothing to decode.
    e.mudarValor = [](const QString& b64) {
        return QString::fromUtf8(
            platform::net::Descompactar(QByteArray::fromBase64(b64.toLatin1())));
    };
    Responder(e);
    TNFSeEmiteResponse& r = Emitir();
    ASSERT_TRUE(r.Sucesso) << Codigos(r.Erros()).toStdString();
    EXPECT_EQ(Codigos(r.Alertas()), "");
    EXPECT_EQ(nota.NFSe().Numero, "7");
    // The model shows square brackets where the XML has escaped angle brackets, while the stored
    // XML checked next keeps the escapes.
    EXPECT_EQ(nota.NFSe().Servico.Discriminacao, "Manutenção [b]de[/b] software e instalação");
    EXPECT_TRUE(nota.XmlNfse().contains("&lt;b&gt;de&lt;/b&gt;"));
    QString erro;
    EXPECT_TRUE(c_.SSL().VerificarAssinatura(nota.XmlNfse(), erro, QStringLiteral("infNFSe")))
        << erro.toStdString();
}

TEST_F(RespostasEmissao, AReplyTheParserRejectsRaisesWithItsOffset) {
    Nota();
    // The bare x is not a JSON value, so the parser stops inside the object and reports its
    // position.
    srv_->Rotear("POST", "/nfse", Resposta(200, R"({"chaveAcesso": x})"));
    try {
        Emitir();
        // Without this line the test would pass silently if no exception came.
        ADD_FAILURE() << "no exception";
    } catch (const EFxNFSeException& e) {
        // Only the start is compared, because the offset and the parser's own words follow it.
        EXPECT_TRUE(e.Mensagem().startsWith("Resposta JSON inválida (posição "))
            << e.Mensagem().toStdString();
    }
    EXPECT_EQ(c_.Status(), TStatusFxNFSe::stNFSeIdle);
}

// ---- queries ----

TEST_F(ProvedorNacional, KeysAndDpsIdsAreCheckedBeforeAnyRequest) {
    // Several values have a plausible length but a wrong character, such as 49 digits and a slash,
    // or "../" and 47 digits, both 50 characters long. A check of length alone would let them
    // through.
    const struct {
        const char* servico;
        QString valor;
        QString erro;
    } casos[] = {
        {"dps", "", "X126|Chave da DPS não informada."},
        {"dps", "DPS123", "X126|Chave da DPS inválida: DPS123"},
        {"dps", QString(41, '1') + "/", "X126|Chave da DPS inválida: " + QString(41, '1') + "/"},
        {"chave", "", "X118|Chave da NFSe não informada."},
        {"chave", QString(49, '1') + "/", "X118|Chave da NFSe inválida: " + QString(49, '1') + "/"},
        {"chave", QString(49, '1') + "A", "X118|Chave da NFSe inválida: " + QString(49, '1') + "A"},
        {"danfse", "", "X118|Chave da NFSe não informada."},
        {"danfse", "../" + QString(47, '1'), "X118|Chave da NFSe inválida: ../" + QString(47, '1')},
    };
    for (const auto& c : casos) {
        // A pointer to the common base lets one pair of checks serve three response types.
        TNFSeWebserviceResponse* r = nullptr;
        if (QLatin1String(c.servico) == QLatin1String("dps")) {
            c_.ConsultarDPSPorChave(c.valor);
            r = &c_.WebService().ConsultaNFSeporRps();
        } else if (QLatin1String(c.servico) == QLatin1String("chave")) {
            c_.ConsultarNFSePorChave(c.valor);
            r = &c_.WebService().ConsultaNFSe();
        } else {
            c_.ObterDANFSE(c.valor);
            r = &c_.WebService().ObterDANFSE();
        }
        EXPECT_EQ(Codigos(r->Erros()), c.erro) << c.servico << " " << c.valor.toStdString();
        EXPECT_FALSE(r->Sucesso);
    }
    // Checked once for all cases: a refused key must never become part of a requested path.
    EXPECT_TRUE(srv_->Pedidos().empty());
}

// The bits value selects the wrapper: MAX_WBITS gives a zlib header and trailer, and the negative
// value gives raw deflate with neither.
QByteArray Zlib(const QByteArray& d, int bits) {
    z_stream s{};
    deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, bits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives an upper limit for the output, so the single deflate call with Z_FINISH
    // has room to finish and no loop is needed.
    QByteArray out(static_cast<int>(deflateBound(&s, d.size())), Qt::Uninitialized);
    // The cast is needed because next_in is not declared const by default; deflate only reads the
    // input.
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(d.constData()));
    s.avail_in = static_cast<uInt>(d.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    // The buffer was sized for the worst case, so the unused tail is cut to the bytes written.
    out.truncate(static_cast<int>(s.total_out));
    deflateEnd(&s);
    return out;
}

// A ZIP archive of one stored entry.
QByteArray Zip(const QByteArray& d) {
    QByteArray z;
    // Little-endian fields, each a value and its width in bytes.
    const auto le = [&z](std::initializer_list<std::pair<quint32, int>> campos) {
        for (const auto& [v, n] : campos)
            for (int i = 0; i < n; ++i)
                z.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    // A ZIP entry records the CRC-32 of the uncompressed data; for a stored entry that is the data
    // as written.
    const quint32 crc =
        crc32(0, reinterpret_cast<const Bytef*>(d.constData()), static_cast<uInt>(d.size()));
    const QByteArray nome("nfse.xml");
    const auto tam = static_cast<quint32>(d.size());
    const auto tamNome = static_cast<quint32>(nome.size());
    z += QByteArray("PK\x03\x04", 4);
    // Method 0 means stored, so compressed and uncompressed size are the same number, written
    // twice.
    le({{20, 2}, {0, 2}, {0, 2}, {0, 4}, {crc, 4}, {tam, 4}, {tam, 4}, {tamNome, 2}, {0, 2}});
    z += nome + d;
    // The offset of the central directory has to be taken before anything of it is appended. With
    // 100 bytes of data it is 30 for the header, 8 for the name and 100, so 138.
    const quint32 central = static_cast<quint32>(z.size());
    z += QByteArray("PK\x01\x02", 4);
    le({{20, 2}, {20, 2}, {0, 2}, {0, 2}, {0, 4}, {crc, 4}, {tam, 4}, {tam, 4}});
    // The four zero fields cover two or more header fields each, or one of four bytes; the last is
    // the offset of the local header, 0 because the entry starts the archive.
    le({{tamNome, 2}, {0, 4}, {0, 4}, {0, 4}, {0, 4}});
    z += nome;
    // Taken after the name is appended and before the end record: a 46-byte header and the 8-byte
    // name give 54.
    const quint32 tamanho = static_cast<quint32>(z.size()) - central;
    z += QByteArray("PK\x05\x06", 4);
    // The two ones are the entries on this disk and in total; size and offset let a reader find
    // the directory from the end of the archive.
    le({{0, 4}, {1, 2}, {1, 2}, {tamanho, 4}, {central, 4}, {0, 2}});
    return z;
}

TEST_F(ProvedorNacional, TheKeyQueryUnpacksEveryFormAndKeepsAPdf) {
    Nota();
    ASSERT_TRUE(Emitir().Sucesso);
    // The same authorised document goes into all the forms, so each result can be compared with
    // one set of bytes.
    const testing::NotaAutorizada a = srv_->Autorizadas().at(0);
    const QString chave = QString::fromStdString(a.chave);
    const struct {
        const char* nome;
        QString valor;
    } formas[] = {
        {"gzip", Base64(platform::net::CompactarGZip(a.nfse))},
        {"zlib", Base64(Zlib(a.nfse, MAX_WBITS))},
        {"zip", Base64(Zip(a.nfse))},
        {"deflate", Base64(Zlib(a.nfse, -MAX_WBITS))},
        {"texto", QString::fromUtf8(a.nfse)},
    };
    for (const auto& f : formas) {
        nlohmann::json j;
        j["chaveAcesso"] = a.chave;
        j["nfseXmlGZipB64"] = f.valor.toStdString();
        // Set again for each form, replacing the service's own answer for any key.
        srv_->Rotear("GET", "/nfse/.*", Resposta(200, QByteArray::fromStdString(j.dump())));
        c_.ConsultarNFSePorChave(chave);
        TNFSeConsultaNFSeResponse& r = c_.WebService().ConsultaNFSe();
        EXPECT_TRUE(r.Sucesso) << f.nome << Codigos(r.Erros()).toStdString();
        EXPECT_EQ(r.ArquivoRetorno.toUtf8(), a.nfse) << f.nome;
        // The list must stay at one note: a repeated query updates the note that matches instead
        // of adding another.
        EXPECT_EQ(c_.NotasFiscais().Count(), 1) << f.nome;
        EXPECT_EQ(c_.NotasFiscais().Items(0).XmlNfse().toUtf8(), a.nfse) << f.nome;
    }

    // A query for the PDF saves the PDF only.
    srv_->Rotear("GET", "/nfse/.*", Resposta(200, a.pdf, "application/pdf"));
    TInfConsultaNFSe inf;
    inf.tpConsulta = TtpConsulta::tcPorChave;
    // Asking for the PDF goes through the generic query, since the call by key used above takes no
    // return type.
    inf.tpRetorno = TtpRetorno::trPDF;
    inf.ChaveNFSe = chave;
    c_.ConsultarNFSeGenerico(inf);
    EXPECT_TRUE(c_.WebService().ConsultaNFSe().Sucesso);
    const QString pdf = QDir::cleanPath(
        c_.Configuracoes().Arquivos().GetPathNFSe(QDateTime(), QString(), QString()) + "/" + chave +
        "-nfse.pdf");
    // Read back from disk as bytes, since a PDF does not survive a conversion to text.
    EXPECT_EQ(Ler(pdf), a.pdf);
}

TEST_F(ProvedorNacional, AnNfseThatDoesNotReadIsKeptByTheKeyQueryToo) {
    Nota();
    ASSERT_TRUE(Emitir().Sucesso);
    const testing::NotaAutorizada a = srv_->Autorizadas().at(0);
    QByteArray estranha = a.nfse;
    // Inserted after the authority signed, so this document no longer matches its signature. The
    // test therefore checks that it is kept, not that it verifies.
    estranha.insert(estranha.indexOf('>', estranha.indexOf("<infDPS")) + 1, "<finNFSe>7</finNFSe>");
    nlohmann::json j;
    j["chaveAcesso"] = a.chave;
    j["nfseXmlGZipB64"] = Base64(platform::net::CompactarGZip(estranha)).toStdString();
    srv_->Rotear("GET", "/nfse/.*", Resposta(200, QByteArray::fromStdString(j.dump())));
    c_.ConsultarNFSePorChave(QString::fromStdString(a.chave));
    TNFSeConsultaNFSeResponse& r = c_.WebService().ConsultaNFSe();
    EXPECT_TRUE(r.Sucesso) << Codigos(r.Erros()).toStdString();
    EXPECT_EQ(r.Alertas().Count(), 1);
    ASSERT_EQ(c_.NotasFiscais().Count(), 1);
    // The odd document replaces the one kept from the issue, byte for byte, despite the alert.
    EXPECT_EQ(c_.NotasFiscais().Items(0).XmlNfse().toUtf8(), estranha);
    // The number is still known although the document did not read in full.
    EXPECT_EQ(c_.NotasFiscais().Items(0).NFSe().Numero, "1");
}

TEST_F(ProvedorNacional, TheDanfseIsSavedOnlyWhenItIsAPdf) {
    // Fifty digits pass the key check, so the outcome depends only on the reply.
    const QString chave(50, QLatin1Char('3'));
    // A reply without a PDF and without errors gives X214, and so does the 404 for an unknown key.
    // Errors listed by the service pass through, and a page that is not JSON becomes E9999.
    const struct {
        const char* nome;
        RespostaNacional resposta;
        QString erros;
    } casos[] = {
        {"json sem erros", Resposta(200, R"({"tipoAmbiente":2})"),
         "X214|Não foi retornado nenhum DANFSE, chave/ambiente pode estar errado."},
        {"nao encontrado", Resposta(404, ServicoNacionalFake::NaoEncontrado()),
         "X214|Não foi retornado nenhum DANFSE, chave/ambiente pode estar errado."},
        {"erro", Resposta(400, R"({"erros":[{"codigo":"E1","descricao":"x"}]})"), "E1|x"},
        {"html", Resposta(500, "<html>erro</html>", "text/html"), "E9999|<html>erro</html>"},
    };
    for (const auto& c : casos) {
        srv_->Rotear("GET", "/danfse/.*", c.resposta);
        c_.ObterDANFSE(chave);
        TNFSeObterDANFSEResponse& r = c_.WebService().ObterDANFSE();
        EXPECT_EQ(Codigos(r.Erros()), c.erros) << c.nome;
        EXPECT_FALSE(r.Sucesso) << c.nome;
    }
    // The folder may not exist at all, which is fine; only a PDF inside it would be wrong.
    EXPECT_FALSE(
        QDir(dir_.filePath("salvar")).exists() &&
        !QDir(dir_.filePath("salvar")).entryList({"*.pdf"}, QDir::Files, QDir::NoSort).isEmpty());
}

// ---- environments, schemas and addresses ----

TEST_F(ProvedorNacional, ProductionValidatesAgainstTheShippedLayout101) {
    // The fixture starts in production, where layout 1.01 applies; the next test shows
    // homologation using 1.02.
    EXPECT_EQ(p_->VersaoXMLAmbiente(), "1.01");
    EXPECT_EQ(p_->GetSchemaPath(),
              bo_caminhos::NFSE_SCHEMAS_PROGRAMA() + "/PadraoNacional/1.01/Producao");
    Nota();
    TNFSeEmiteResponse& r = Emitir();
    EXPECT_TRUE(r.Sucesso) << Codigos(r.Erros()).toStdString();
    // Read after the issue, which validated the DPS with this schema.
    EXPECT_EQ(p_->ConfigSchemas().GerarNFSe, "DPS_v1.01.xsd");
}

TEST_F(ProvedorNacional, HomologationNeedsThe102PackageAndUsesIt) {
    c_.Configuracoes().WebServices().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
    // The provider is selected again after the environment changes, so that p_ reflects the new
    // one. Version ve101 is still requested, yet the environment makes the XML version 1.02.
    Selecionar(TVersaoNFSe::ve101);
    EXPECT_EQ(p_->VersaoXMLAmbiente(), "1.02");
    Nota();
    try {
        Emitir();
        ADD_FAILURE() << "no exception";
    } catch (const dfe::EFxDFeException& e) {
        // The message names the file by its path, so a user can see which schema is absent.
        EXPECT_TRUE(e.Mensagem().contains("PadraoNacional/1.02/Homologacao/DPS_v1.02.xsd"))
            << e.Mensagem().toStdString();
    }
    EXPECT_EQ(c_.Status(), TStatusFxNFSe::stNFSeIdle);
    // Validation comes before sending, so the missing schema stops the issue with no request made.
    EXPECT_TRUE(srv_->Pedidos().empty());
    // An event is checked against the event schema of the same folder; a query never is.
    TNFSeEnviarEventoResponse evento;
    // The content hardly matters: the schema file is looked for and not found before it could be
    // checked.
    evento.ArquivoEnvio = "<pedRegEvento/>";
    try {
        p_->ValidarSchema(evento, TMetodo::tmEnviarEvento);
        ADD_FAILURE() << "no exception";
    } catch (const dfe::EFxDFeException& e) {
        EXPECT_TRUE(e.Mensagem().contains("PadraoNacional/1.02/Homologacao/pedRegEvento_v1.02.xsd"))
            << e.Mensagem().toStdString();
    }
    TNFSeConsultaNFSeporRpsResponse consulta;
    consulta.ArquivoEnvio = "/dps/1";
    // A query carries a path and not XML, so validation leaves it alone even though no schema is
    // there.
    p_->ValidarSchema(consulta, TMetodo::tmConsultarNFSePorRps);
    EXPECT_EQ(consulta.Erros().Count(), 0);

    // Stand-in files of those names: the 1.02 DPS is validated against them.
    QTemporaryDir schemas;
    const QString pasta = schemas.filePath("PadraoNacional/1.02/Homologacao");
    ASSERT_TRUE(QDir().mkpath(pasta));
    // Writes a schema that accepts one root element of the given name with any content and
    // attributes, so the root name alone decides the result. Opening for writing truncates the
    // file, and leaving the lambda closes it, so the next issue reads the full new text.
    const auto esquema = [&](const char* raiz) {
        QFile f(pasta + "/DPS_v1.02.xsd");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                           "targetNamespace=\"http://www.sped.fazenda.gov.br/nfse\" "
                           "elementFormDefault=\"qualified\"><xs:element name=\"") +
                raiz +
                "\"><xs:complexType><xs:sequence><xs:any processContents=\"skip\" "
                "minOccurs=\"0\" maxOccurs=\"unbounded\"/></xs:sequence><xs:anyAttribute "
                "processContents=\"skip\"/></xs:complexType></xs:element></xs:schema>");
    };
    // From here the schemas come from the temporary folder, which has the same layout as the real
    // one.
    c_.Configuracoes().Arquivos().SetPathSchemas(schemas.path() + "/");
    // The schema declares only "Outro", so the DPS root is unknown to it and validation must fail
    // with X800.
    esquema("Outro");
    TNFSeEmiteResponse& recusada = Emitir();
    ASSERT_EQ(recusada.Erros().Count(), 1);
    EXPECT_EQ(recusada.Erros().Items(0).Codigo, "X800");
    EXPECT_TRUE(srv_->Pedidos().empty());
    // Same file name, now declaring the right root, so the only thing changed between refusal and
    // success is the schema's content.
    esquema("DPS");
    TNFSeEmiteResponse& r = Emitir();
    EXPECT_TRUE(r.Sucesso) << Codigos(r.Erros()).toStdString();
    ASSERT_EQ(srv_->Pedidos().size(), 1u);
    // The sent DPS must carry 1.02 in its versao attribute, matching the schema it was checked
    // against.
    EXPECT_TRUE(srv_->Pedidos()[0].membro.contains(
        "<DPS xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.02\""))
        << srv_->Pedidos()[0].membro.left(200).toStdString();
}

TEST_F(ProvedorNacional, TheTransportGoesToTheShippedAddressOfTheServiceAndEnvironment) {
    // Expected addresses are complete, so both the host and the joining of base and path are
    // checked. In production the DANFSE lives on another host than the issue and the queries.
    const struct {
        dfe::TFxTipoAmbiente ambiente;
        TMetodo metodo;
        const char* path;
        const char* method;
        QString url;
    } casos[] = {
        {dfe::TFxTipoAmbiente::taProducao, TMetodo::tmGerar, "/nfse", "POST",
         "https://sefin.nfse.gov.br/sefinnacional/nfse"},
        {dfe::TFxTipoAmbiente::taProducao, TMetodo::tmConsultarNFSePorRps, "/dps/D", "GET",
         "https://sefin.nfse.gov.br/sefinnacional/dps/D"},
        {dfe::TFxTipoAmbiente::taProducao, TMetodo::tmObterDANFSE, "/danfse/K", "GET",
         "https://adn.nfse.gov.br/danfse/K"},
        {dfe::TFxTipoAmbiente::taHomologacao, TMetodo::tmGerar, "/nfse", "POST",
         "https://sefin.producaorestrita.nfse.gov.br/SefinNacional/nfse"},
        {dfe::TFxTipoAmbiente::taHomologacao, TMetodo::tmConsultarNFSePorChave, "/nfse/K", "GET",
         "https://sefin.producaorestrita.nfse.gov.br/SefinNacional/nfse/K"},
    };
    for (const auto& c : casos) {
        c_.Configuracoes().WebServices().Ambiente = c.ambiente;
        // Selecting the provider again makes it load its addresses, in place of those the fixture
        // pointed at the fake service.
        c_.SetProvedor(TnfseProvedor::proPadraoNacional, TVersaoNFSe::ve101, false);
        // The component hands out the base type; the path and method are set here through the
        // concrete provider.
        auto p = std::dynamic_pointer_cast<TFxNFSeProviderPadraoNacional>(c_.Provider());
        ASSERT_TRUE(p);
        p->SetPath(c.path);
        p->SetMethod(c.method);
        // Only the client is created and inspected. Nothing is sent, so the test needs no access
        // to the real hosts.
        const auto t = p->CriarServiceClient(c.metodo);
        EXPECT_EQ(t->URL(), c.url);
        EXPECT_EQ(t->Method(), c.method);
        EXPECT_EQ(t->MimeType(), "application/json");
    }
}

TEST_F(ProvedorNacional, AMissingAddressIsAConnectionErrorNamingTheEnvironment) {
    const struct {
        dfe::TFxTipoAmbiente ambiente;
        QString texto;
    } casos[] = {
        {dfe::TFxTipoAmbiente::taProducao,
         "X999|Erro de Conexão: Não informado a URL de Produção, favor entrar em contato com a "
         "Prefeitura ou Provedor."},
        {dfe::TFxTipoAmbiente::taHomologacao,
         "X999|Erro de Conexão: Não informado a URL de Homologação, favor entrar em contato com "
         "a Prefeitura ou Provedor."},
    };
    for (const auto& c : casos) {
        c_.Configuracoes().WebServices().Ambiente = c.ambiente;
        Selecionar(TVersaoNFSe::ve101);
        // The address is cleared for both environments, so the provider has no other one to fall
        // back on.
        for (TWebserviceInfo* w :
             {&p_->ConfigWebServices().Producao(), &p_->ConfigWebServices().Homologacao()})
            w->ConsultarNFSePorChave.clear();
        // The key is well formed, so the refusal can only come from the missing address.
        c_.ConsultarNFSePorChave(QString(50, QLatin1Char('1')));
        EXPECT_EQ(Codigos(c_.WebService().ConsultaNFSe().Erros()), c.texto);
    }
    EXPECT_TRUE(srv_->Pedidos().empty());
}

TEST_F(ProvedorNacional, TheFactoryGivesThisProviderForEveryVersionAndTheParameters) {
    // Any version combined with either value of the flag must give the same provider class.
    for (const TVersaoNFSe v : {TVersaoNFSe::ve100, TVersaoNFSe::ve101, TVersaoNFSe::ve102}) {
        for (const bool propria : {false, true}) {
            c_.SetProvedor(TnfseProvedor::proPadraoNacional, v, propria);
            EXPECT_TRUE(std::dynamic_pointer_cast<TFxNFSeProviderPadraoNacional>(c_.Provider()))
                << VersaoNFSeToStr(v).toStdString() << propria;
        }
    }
    RegistrarProvedoresNFSe();  // a second call changes nothing
    Selecionar(TVersaoNFSe::ve101);
    const TConfigGeral& g = p_->ConfigGeral();
    EXPECT_EQ(g.Layout, TLayout::loPadraoNacional);
    // Two characters, a backslash and an n, and not a line break.
    EXPECT_EQ(g.QuebradeLinha, "\\n");
    EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
    EXPECT_FALSE(g.ConsultaLote);
    // This is the limit behind the X003 error when two notes are issued together.
    EXPECT_EQ(g.NumMaxRpsGerar, 1);
    EXPECT_TRUE(g.UseCertificateHTTP);
    EXPECT_FALSE(g.UseAuthorizationHeader);
    EXPECT_EQ(g.FormatoArqEnvio, TFormatoArq::tfaJson);
    EXPECT_EQ(g.FormatoArqRetornoSoap, TFormatoArq::tfaJson);
    EXPECT_TRUE(g.ServicosDisponibilizados().EnviarUnitario);
    EXPECT_TRUE(g.ServicosDisponibilizados().ObterDANFSE);
    EXPECT_FALSE(g.ServicosDisponibilizados().CancelarNfse);
    EXPECT_TRUE(g.Particularidades.AtendeReformaTributaria);
    EXPECT_EQ(p_->ConfigWebServices().VersaoDados, "1.01");
    EXPECT_EQ(p_->ConfigWebServices().AtribVerLote, "versao");
    EXPECT_EQ(p_->ConfigMsgDados().XmlRps.DocElemento, "DPS");
    EXPECT_EQ(p_->ConfigMsgDados().XmlRps.InfElemento, "infDPS");
    EXPECT_EQ(p_->ConfigMsgDados().XmlRps.xmlns, "http://www.sped.fazenda.gov.br/nfse");
    EXPECT_EQ(p_->ConfigMsgDados().EnviarEvento.DocElemento, "pedRegEvento");
    EXPECT_TRUE(p_->ConfigAssinar().RpsGerarNFSe);
    EXPECT_TRUE(p_->ConfigAssinar().EnviarEvento);
    EXPECT_FALSE(p_->ConfigAssinar().CancelarNFSe);
    // The query's schema name follows the DPS layout version, like the one for issuing.
    EXPECT_EQ(p_->ConfigSchemas().ConsultarNFSeRps, "DPS_v1.01.xsd");
    EXPECT_EQ(p_->ConfigSchemas().EnviarEvento, "pedRegEvento_v1.01.xsd");
    EXPECT_EQ(p_->ConfigSchemas().CancelarNFSe, "***");
}

TEST_F(ProvedorNacional, SpecialRegimeCodes) {
    using R = TnfseRegimeEspecialTributacao;
    const struct {
        R valor;
        const char* codigo;
        const char* descricao;
    } tabela[] = {
        {R::retNenhum, "0", "0 - Nenhum"},
        {R::retCooperativa, "1", "1 - Cooperativa"},
        {R::retEstimativa, "2", "2 - Estimativa"},
        {R::retMicroempresaMunicipal, "3", "3 - Microempresa Municipal"},
        {R::retNotarioRegistrador, "4", "4 - Notário ou Registrador"},
        {R::retISSQNAutonomos, "5", "5 - Profissional Autônomo"},
        {R::retSociedadeProfissionais, "6", "6 - Sociedade de Profissionais"},
        {R::retOutros, "9", "9 - Outros"},
    };
    for (const auto& t : tabela) {
        // Value to code, value to description and code back to value are checked together, so a
        // code changed in one direction only would fail.
        EXPECT_EQ(p_->RegimeEspecialTributacaoToStr(t.valor), t.codigo);
        EXPECT_EQ(p_->RegimeEspecialTributacaoDescricao(t.valor), QString::fromUtf8(t.descricao));
        // Starts as false, so the conversion itself has to report success.
        bool ok = false;
        EXPECT_EQ(p_->StrToRegimeEspecialTributacao(ok, t.codigo), t.valor);
        EXPECT_TRUE(ok);
    }
    // This regime has no code in the national layout, and it gives an empty text instead of an
    // error.
    EXPECT_EQ(p_->RegimeEspecialTributacaoToStr(R::retMicroempresarioIndividual), "");
    EXPECT_EQ(p_->RegimeEspecialTributacaoDescricao(R::retMicroempresarioIndividual), "");
    bool ok = true;
    // "7" lies in the gap between 6 and 9 in the table. The result falls back to retNenhum, the
    // same value "0" gives, so callers must look at ok to tell them apart.
    EXPECT_EQ(p_->StrToRegimeEspecialTributacao(ok, "7"), R::retNenhum);
    EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace nfse::library
