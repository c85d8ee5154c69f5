/*
 * Runs the component's distribution query against a fake national service and checks the requests
 * sent, the summaries, the notes list, the saved files and the messages. Item and Lote build the
 * replies as JSON text, the fake serves them by path pattern, and the fixture's Consultar sends
 * the query and hands back the component's response. Notes are first issued through the same fake,
 * so that their authorised XML can come back in a lot. One component serves several queries in a
 * test, so the list is cleared where a count depends on it, and a route must be set before the
 * query it answers.
 */
#include <gtest/gtest.h>

#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/national/core/provedor_padrao_nacional.h"
#include "nfse/library/national/core/testing/emissao_nacional_teste.h"
#include "platform/net/decompression.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include "dfe/security/core/dfe_ssl.h"
#include "nfse/library/national/core/provedor_padrao_nacional_json.h"
#include "platform/base/date_time.h"

namespace nfse::library {
namespace {

using testing::RespostaNacional;

// A key of 50 characters that the query accepts; its first 49 followed by a slash keep the length
// but are refused with X118.
const QString K = QStringLiteral("35503081212345678000195000000000000126010000000011");

RespostaNacional Json(const QByteArray& corpo) {
    RespostaNacional r;
    r.corpo = corpo;
    return r;
}

// One element of LoteDFe. The XML is gzipped and Base64-encoded, so its quotes need no escaping,
// but the key, type and event go in as they are and must hold no quote or backslash. An empty xml
// still gives a non-empty ArquivoXml, one that unpacks to nothing.
QByteArray Item(int nsu, const char* tipo, const std::string& chave, const QByteArray& xml,
                const char* evento = "") {
    return "{\"NSU\":" + QByteArray::number(nsu) + ",\"ChaveAcesso\":\"" +
           QByteArray::fromStdString(chave) + "\",\"TipoDocumento\":\"" + tipo +
           "\",\"TipoEvento\":\"" + evento + "\",\"ArquivoXml\":\"" +
           platform::net::CompactarGZip(xml).toBase64() + "\"}";
}

// The caller joins the items with commas. Only the default status makes the provider open the lot;
// with another one it returns after reading the date and the status, and no summary is made.
QByteArray Lote(const QByteArray& itens, const char* status = "DOCUMENTOS_LOCALIZADOS") {
    return QByteArray("{\"StatusProcessamento\":\"") + status +
           "\",\"DataHoraProcessamento\":\"2026-01-16T08:00:00-03:00\",\"LoteDFe\":[" + itens +
           "]}";
}

class DistribuicaoNacional : public teste::EmissaoNacional {
protected:
    void SetUp() override {
        EmissaoNacional::SetUp();
        // The office trusts the test authorities of the companies and of the national
        // authority, as it trusts ICP-Brasil.
        for (const auto& [origem, nome] :
             {std::pair{testing::Pki().clientes.CaFile(), "empresas.pem"},
              std::pair{teste::FabricaAutoridadeNacional().CaFile(), "nacional.pem"}})
            ASSERT_TRUE(QFile::copy(origem, confianca_.filePath(QString::fromLatin1(nome))));
        // The external check wants certificates chained to a trusted authority, so without this
        // folder the notes the tests expect to be kept would be refused.
        c_.SSL().Confianca().SetPastaAdicional(confianca_.path());
    }
    // A note issued now by the certificate's own company, as a distributed one must be.
    TNotaFiscal& NotaPropria(const QString& numero) {
        TNotaFiscal& n = Nota(numero);
        // The same 14 digits that the provider's certificate carries; a note of another CNPJ would
        // not match its signer in the external check.
        n.NFSe().Prestador.IdentificacaoPrestador.CpfCnpj = QStringLiteral("11.222.333/0001-81");
        // One minute ago, a moment already past, because the signing certificate must be valid at
        // emission.
        n.NFSe().DataEmissao =
            platform::base::DateTimeToTDateTime(QDateTime::currentDateTime().addSecs(-60));
        return n;
    }
    // The DPS the fake received last, as sent.
    QByteArray UltimaDps() const {
        // The last POST with a non-empty member wins and GETs are passed over. A later POST of
        // another kind would take its place, so this is called right after Emitir(). Empty when
        // nothing was posted.
        QByteArray dps;
        for (const auto& p : srv_->Pedidos())
            if (p.metodo == "POST" && !p.membro.isEmpty())
                dps = p.membro;
        return dps;
    }

    QTemporaryDir confianca_;
    TNFSeConsultarDFeResponse& Consultar(int nsu, const QString& cnpj = QString(),
                                         const QString& chave = QString()) {
        // The key goes before the CNPJ and the CNPJ before the bare NSU, the order the provider
        // itself follows. With a key, nsu and cnpj are ignored.
        if (!chave.isEmpty())
            c_.ConsultarDFe(chave);
        else if (!cnpj.isEmpty())
            c_.ConsultarDFe(cnpj, nsu);
        else
            c_.ConsultarDFe(nsu);
        return c_.WebService().ConsultarDFe();
    }
};

TEST_F(DistribuicaoNacional, KeyOverNsuOverCnpjAndBadValuesSendNothing) {
    srv_->Rotear("GET", "/.*", Json(Lote("", "NENHUM_DOCUMENTO_LOCALIZADO")));
    // The NSU of 0 must leave no trace in the path, since a key selects the events of one NFS-e.
    Consultar(0, QString(), K);
    EXPECT_EQ(srv_->Pedidos().back().path, ("/NFSe/" + K + "/Eventos").toStdString());
    Consultar(17, QStringLiteral("12345678000195"));
    EXPECT_EQ(srv_->Pedidos().back().path, "/DFe/17?cnpjConsulta=12345678000195");
    TNFSeConsultarDFeResponse& r = Consultar(17);
    EXPECT_EQ(srv_->Pedidos().back().path, "/DFe/17");
    EXPECT_EQ(r.Situacao, "NENHUM_DOCUMENTO_LOCALIZADO");
    // The expected value is built as 08:00 local time, without the -03:00 offset written in the
    // reply.
    EXPECT_EQ(platform::base::TDateTimeToDateTime(r.Data),
              QDateTime(QDate(2026, 1, 16), QTime(8, 0)));
    EXPECT_TRUE(r.Sucesso);
    EXPECT_EQ(r.Resumos().Count(), 0);

    // Bad values fail in two ways: a negative NSU and a CNPJ that is not 14 letters or digits
    // raise, while a bad key becomes an error in the response. In each case the path is never
    // handed to PrepararGet, so the request count must stay the same.
    const size_t antes = srv_->Pedidos().size();
    EXPECT_THROW(Consultar(-1), EFxNFSeException);
    EXPECT_THROW(Consultar(1, QStringLiteral("123/../x&a=b000")), EFxNFSeException);
    EXPECT_EQ(Codigos(Consultar(0, QString(), K.left(49) + "/").Erros()),
              "X118|Chave da NFSe inválida: " + K.left(49) + "/");
    EXPECT_EQ(srv_->Pedidos().size(), antes);
}

TEST_F(DistribuicaoNacional, ALotOfNotesAndEventsGivesSummariesAndMatchesTheNotes) {
    // Note 43 is issued and then dropped from the list, so that the service knows both notes and
    // the component only 42. The lot then covers a matched note and an added one.
    NotaPropria("43");
    ASSERT_TRUE(Emitir().Sucesso);
    const QByteArray dps43 = UltimaDps();
    c_.NotasFiscais().Clear();
    TNotaFiscal& nota = NotaPropria("42");
    ASSERT_TRUE(Emitir().Sucesso);
    // A copy, so n43 and n42 stay valid while further requests reach the fake. The order is that
    // of issue: 43 first.
    const auto autorizadas = srv_->Autorizadas();
    ASSERT_EQ(autorizadas.size(), 2u);
    const testing::NotaAutorizada& n43 = autorizadas[0];
    const testing::NotaAutorizada& n42 = autorizadas[1];
    // Kept in its unsigned form as well, for the refusal checked further down.
    const QByteArray semAssinaturaDaAutoridade = testing::ServicoNacionalFake::MontarEvento(
        "<pedRegEvento><infPedReg><chNFSe>" + QByteArray::fromStdString(n42.chave) +
            "</chNFSe></infPedReg></pedRegEvento>",
        n42.chave, "101101", 1);
    const QByteArray evento = teste::AssinarEventoComoAutoridade(semAssinaturaDaAutoridade);

    // The pattern answers any NSU, so the numbers in the summaries come from the lot's elements
    // and not from the NSU asked for.
    srv_->Rotear("GET", "/DFe/.*",
                 Json(Lote(Item(5, "NFSE", n42.chave, n42.nfse) + "," +
                           Item(6, "EVENTO", n42.chave, evento, "101101") + "," +
                           Item(7, "NFSE", n43.chave, n43.nfse))));
    TNFSeConsultarDFeResponse& r = Consultar(4);
    ASSERT_TRUE(r.Sucesso) << Codigos(r.Erros()).toStdString();
    ASSERT_EQ(r.Resumos().Count(), 3);

    // The first note is the list's, the other added; both saved as received.
    ASSERT_EQ(c_.NotasFiscais().Count(), 2);
    // Read after the list has grown from one note to two: the provider's index holds pointers to
    // notes, so adding one must not move the others.
    EXPECT_EQ(nota.XmlNfse().toUtf8(), n42.nfse);
    const TNFSeResumoCollectionItem& a = r.Resumos().Items(0);
    EXPECT_EQ(a.NSU, 5);
    EXPECT_EQ(a.ChaveDFe, QString::fromStdString(n42.chave));
    EXPECT_EQ(a.TipoDoc, "NFSE");
    EXPECT_EQ(a.NomeArq, nota.NomeArq);
    EXPECT_EQ(Ler(a.NomeArq), n42.nfse);
    const TNFSeResumoCollectionItem& c = r.Resumos().Items(2);
    EXPECT_EQ(c.NSU, 7);
    EXPECT_EQ(c.XmlRetorno.toUtf8(), n43.nfse);
    EXPECT_EQ(Ler(c.NomeArq), n43.nfse);
    // Note 43 was authorised first and so has NFS-e number 1, though its DPS number is 43.
    TNotaFiscal* outra = c_.NotasFiscais().FindByNFSe("1");
    ASSERT_NE(outra, nullptr);
    EXPECT_EQ(outra->NFSe().IdentificacaoRps.Numero, "43");

    // The event's summary; the response keeps the reply and no cancellation state.
    const TNFSeResumoCollectionItem& b = r.Resumos().Items(1);
    EXPECT_EQ(b.NSU, 6);
    EXPECT_EQ(b.TipoEvento, "101101");
    // The event's Id is the note's key, the type and the sequence in three digits: key, 101101,
    // then 001 for sequence 1.
    EXPECT_EQ(b.idEvento, QString::fromStdString(n42.chave) + "101101001");
    EXPECT_EQ(b.tpEvento, TtpEvento::teCancelamento);
    EXPECT_EQ(b.idNota, QString::fromStdString(n42.chave));
    EXPECT_EQ(b.nSeqEvento, 1);
    EXPECT_EQ(b.XmlRetorno.toUtf8(), evento);
    EXPECT_EQ(Ler(b.NomeArq), evento);
    EXPECT_FALSE(r.SucessoCanc);
    EXPECT_TRUE(r.ArquivoRetorno.startsWith("{"));

    // A note that does not read, signed by its provider and by the authority, is still kept
    // and saved as received.
    QByteArray semAssinatura = dps43.left(dps43.indexOf("<Signature")) + "</DPS>";
    const qsizetype i = semAssinatura.indexOf("<infDPS");
    semAssinatura.insert(semAssinatura.indexOf('>', i) + 1, "<finNFSe>7</finNFSe>");
    dfe::TDFeSSL prestador;
    prestador.SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
    prestador.SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
    prestador.SetDadosPFX(testing::Pki().cliente.pfx);
    prestador.SetSenha("senha123");
    // Filled by MontarNfse while the NFS-e is built, so it may be read only after the next
    // statement.
    std::string chaveIlegivel;
    const QByteArray ilegivel =
        teste::AssinarComoAutoridade(testing::ServicoNacionalFake::MontarNfse(
            prestador
                .Assinar(QString::fromUtf8(semAssinatura), QStringLiteral("DPS"),
                         QStringLiteral("infDPS"))
                .toUtf8(),
            9, chaveIlegivel));
    // With an empty list the lookup finds nothing, so the count of 1 below shows that the unread
    // note was added.
    c_.NotasFiscais().Clear();
    srv_->Rotear("GET", "/DFe/.*", Json(Lote(Item(10, "NFSE", chaveIlegivel, ilegivel))));
    TNFSeConsultarDFeResponse& k = Consultar(9);
    EXPECT_EQ(Codigos(k.Erros()), "");
    ASSERT_EQ(k.Alertas().Count(), 1);
    EXPECT_EQ(k.Alertas().Items(0).Codigo, "X999");
    EXPECT_TRUE(k.Alertas().Items(0).Descricao.startsWith(padrao_nacional::kNaoLida))
        << k.Alertas().Items(0).Descricao.toStdString();
    ASSERT_EQ(c_.NotasFiscais().Count(), 1);
    EXPECT_EQ(c_.NotasFiscais().Items(0).XmlNfse().toUtf8(), ilegivel);
    EXPECT_EQ(c_.NotasFiscais().Items(0).NFSe().ChaveAcesso, QString::fromStdString(chaveIlegivel));
    EXPECT_EQ(Ler(k.Resumos().Items(0).NomeArq), ilegivel);

    // The same change made after the signatures is refused: no note, no file, the alert says
    // which and why.
    QByteArray alterada = n43.nfse;
    const qsizetype j = alterada.indexOf("<infDPS");
    alterada.insert(alterada.indexOf('>', j) + 1, "<finNFSe>7</finNFSe>");
    c_.NotasFiscais().Clear();
    srv_->Rotear("GET", "/DFe/.*", Json(Lote(Item(11, "NFSE", n43.chave, alterada))));
    TNFSeConsultarDFeResponse& f = Consultar(10);
    EXPECT_EQ(Codigos(f.Erros()), "");
    ASSERT_EQ(f.Alertas().Count(), 1);
    EXPECT_TRUE(f.Alertas().Items(0).Descricao.startsWith(
        QString::fromUtf8("NFS-e distribuída recusada (NSU 11): Falha na validação da assinatura")))
        << f.Alertas().Items(0).Descricao.toStdString();
    EXPECT_EQ(c_.NotasFiscais().Count(), 0);
    ASSERT_EQ(f.Resumos().Count(), 1);
    EXPECT_TRUE(f.Resumos().Items(0).NomeArq.isEmpty());
    EXPECT_TRUE(f.Resumos().Items(0).XmlRetorno.isEmpty());

    // An element that does not unpack ends the reading.
    srv_->Rotear(
        "GET", "/DFe/.*",
        Json(Lote(Item(8, "NFSE", n42.chave, "") + "," + Item(9, "NFSE", n43.chave, n43.nfse))));
    TNFSeConsultarDFeResponse& v = Consultar(7);
    EXPECT_EQ(Codigos(v.Erros()), "X203|Não foi retornado nenhuma NFSe.");
    EXPECT_EQ(v.Resumos().Count(), 1);

    // An event the authority did not sign is reported by its NSU, neither read nor saved.
    srv_->Rotear("GET", "/DFe/.*",
                 Json(Lote(Item(12, "EVENTO", n42.chave, semAssinaturaDaAutoridade, "101101"))));
    TNFSeConsultarDFeResponse& e = Consultar(11);
    EXPECT_EQ(Codigos(e.Erros()), "");
    ASSERT_EQ(e.Alertas().Count(), 1);
    EXPECT_TRUE(e.Alertas().Items(0).Descricao.startsWith(
        QString::fromUtf8("Evento distribuído recusado (NSU 12): ")))
        << e.Alertas().Items(0).Descricao.toStdString();
    ASSERT_EQ(e.Resumos().Count(), 1);
    EXPECT_TRUE(e.Resumos().Items(0).NomeArq.isEmpty());
    EXPECT_TRUE(e.Resumos().Items(0).idEvento.isEmpty());

    // One that does not read is reported and the next is read.
    srv_->Rotear("GET", "/DFe/.*",
                 Json(Lote(Item(8, "EVENTO", n42.chave, "<evento><x") + "," +
                           Item(9, "EVENTO", n42.chave, evento, "101101"))));
    TNFSeConsultarDFeResponse& q = Consultar(7);
    ASSERT_EQ(q.Erros().Count(), 1);
    EXPECT_EQ(q.Erros().Items(0).Codigo, "X999");
    EXPECT_EQ(q.Resumos().Items(1).idEvento, QString::fromStdString(n42.chave) + "101101001");
}

// A distributed NFS-e counts only by the national authority's signature: its authority part
// signed by the provider, the taker or another company is refused, chained as each certificate
// is; the pinned holder's is kept, and a signer not pinned once the service's query by key
// answers the same NFS-e.
TEST_F(DistribuicaoNacional, TheAuthorityPartCountsOnlyFromAPinnedHolderOrTheServicesAnswer) {
    NotaPropria("43");
    ASSERT_TRUE(Emitir().Sucesso);
    const QByteArray dps43 = UltimaDps();
    ASSERT_EQ(srv_->Autorizadas().size(), 1u);
    const testing::NotaAutorizada n43 = srv_->Autorizadas()[0];
    // Returned by pointer; the temporary lives to the end of the full expression, long enough for
    // assinada to sign with it and return its own bytes.
    const auto assinante = [](const dfe::testing::CertificadoGerado& cert) {
        auto ssl = std::make_unique<dfe::TDFeSSL>();
        ssl->SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        ssl->SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        ssl->SetDadosPFX(cert.pfx);
        ssl->SetSenha("senha123");
        return ssl;
    };
    const auto comTitular = [](const char* titular) {
        // Valid since long before the note's processing date.
        dfe::testing::PedidoCertificado p = testing::PkiNFSe::Validade(-3650, 365);
        p.commonName = titular;
        // Issued by the companies' authority that SetUp trusts, so a refusal comes from who the
        // holder is and not from a broken chain.
        return testing::Pki().clientes.Gerar(p, "senha123");
    };
    std::string chave;
    // Number 20 is only assembled here and never issued, so the fake has no such NFS-e to confirm.
    // The call also fills chave, which the cases below copy.
    const QByteArray montada = testing::ServicoNacionalFake::MontarNfse(dps43, 20, chave);
    // The same text is signed in each case that uses it, so those cases differ only by the signer
    // and the pinned list.
    const auto assinada = [&montada](dfe::TDFeSSL& ssl) {
        return ssl
            .Assinar(QString::fromUtf8(montada), QStringLiteral("NFSe"), QStringLiteral("infNFSe"))
            .toUtf8();
    };
    const QStringList fixado{QString::fromLatin1(teste::kTitularAutoridadeTeste)};
    // titulares is the list of pinned holders set for the case, and mantida tells whether the note
    // must be kept.
    const struct {
        const char* nome;
        QByteArray nfse;
        std::string chave;
        QStringList titulares;
        bool mantida;
    } kCasos[] = {
        {"prestador", assinada(*assinante(comTitular("EMPRESA TESTE LTDA:11222333000181"))), chave,
         fixado, false},
        {"tomador", assinada(*assinante(comTitular("TOMADOR LTDA:12345678000195"))), chave, fixado,
         false},
        {"outra empresa", assinada(*assinante(comTitular("OUTRA LTDA:99888777000100"))), chave,
         fixado, false},
        {"autoridade fixada", assinada(teste::AutoridadeNacional()), chave, fixado, true},
        {"autoridade não fixada, nota que a SEFIN não conhece",
         assinada(teste::AutoridadeNacional()),
         chave,
         {},
         false},
        {"autoridade não fixada, nota que a SEFIN confirma", n43.nfse, n43.chave, {}, true},
    };
    int nsu = 30;
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.nome);
        c_.Configuracoes().Geral().TitularesAutoridade = c.titulares;
        c_.NotasFiscais().Clear();
        // The increment comes first, so the first case has NSU 31 and asks from 30. Only the
        // distribution path is routed; the query by key gets the fake's own answer, which decides
        // the last two cases.
        srv_->Rotear("GET", "/DFe/.*", Json(Lote(Item(++nsu, "NFSE", c.chave, c.nfse))));
        TNFSeConsultarDFeResponse& r = Consultar(nsu - 1);
        EXPECT_EQ(Codigos(r.Erros()), "");
        ASSERT_EQ(r.Resumos().Count(), 1);
        EXPECT_EQ(c_.NotasFiscais().Count(), c.mantida ? 1 : 0);
        EXPECT_EQ(r.Resumos().Items(0).NomeArq.isEmpty(), !c.mantida);
        if (c.mantida) {
            EXPECT_EQ(r.Alertas().Count(), 0) << Codigos(r.Alertas()).toStdString();
            continue;
        }
        // A failed ASSERT leaves the whole test, so the remaining cases would not run.
        ASSERT_EQ(r.Alertas().Count(), 1);
        const QString alerta = r.Alertas().Items(0).Descricao;
        EXPECT_TRUE(
            alerta.startsWith(QString::fromUtf8("NFS-e distribuída recusada (NSU %1): ").arg(nsu)))
            << alerta.toStdString();
        // Both reasons are expected in every refused case: the signer is not the authority, and
        // the service did not confirm the key. The query by key is thus tried even when holders
        // are pinned.
        EXPECT_TRUE(alerta.contains(QString::fromUtf8("não é da autoridade da NFS-e")))
            << alerta.toStdString();
        EXPECT_TRUE(alerta.contains(QStringLiteral("A SEFIN não confirmou a NFS-e da chave ") +
                                    QString::fromStdString(c.chave)))
            << alerta.toStdString();
    }
}

}  // namespace
}  // namespace nfse::library
