#include <gtest/gtest.h>

#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/national/core/provedor_padrao_nacional.h"
#include "nfse/library/national/core/testing/emissao_nacional_teste.h"
#include "platform/net/decompression.h"

namespace nfse::library {
namespace {

using testing::RespostaNacional;

const QString K = QStringLiteral("35503081212345678000195000000000000126010000000011");

RespostaNacional Json(const QByteArray& corpo) {
    RespostaNacional r;
    r.corpo = corpo;
    return r;
}

QByteArray Item(int nsu, const char* tipo, const std::string& chave, const QByteArray& xml,
                const char* evento = "") {
    return "{\"NSU\":" + QByteArray::number(nsu) + ",\"ChaveAcesso\":\"" +
           QByteArray::fromStdString(chave) + "\",\"TipoDocumento\":\"" + tipo +
           "\",\"TipoEvento\":\"" + evento + "\",\"ArquivoXml\":\"" +
           platform::net::CompactarGZip(xml).toBase64() + "\"}";
}

QByteArray Lote(const QByteArray& itens, const char* status = "DOCUMENTOS_LOCALIZADOS") {
    return QByteArray("{\"StatusProcessamento\":\"") + status +
           "\",\"DataHoraProcessamento\":\"2026-01-16T08:00:00-03:00\",\"LoteDFe\":[" + itens +
           "]}";
}

class DistribuicaoNacional : public teste::EmissaoNacional {
protected:
    TNFSeConsultarDFeResponse& Consultar(int nsu, const QString& cnpj = QString(),
                                         const QString& chave = QString()) {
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
    Consultar(0, QString(), K);
    EXPECT_EQ(srv_->Pedidos().back().path, ("/NFSe/" + K + "/Eventos").toStdString());
    Consultar(17, QStringLiteral("12345678000195"));
    EXPECT_EQ(srv_->Pedidos().back().path, "/DFe/17?cnpjConsulta=12345678000195");
    TNFSeConsultarDFeResponse& r = Consultar(17);
    EXPECT_EQ(srv_->Pedidos().back().path, "/DFe/17");
    EXPECT_EQ(r.Situacao, "NENHUM_DOCUMENTO_LOCALIZADO");
    EXPECT_EQ(platform::base::TDateTimeToDateTime(r.Data),
              QDateTime(QDate(2026, 1, 16), QTime(8, 0)));
    EXPECT_TRUE(r.Sucesso);
    EXPECT_EQ(r.Resumos().Count(), 0);

    const size_t antes = srv_->Pedidos().size();
    EXPECT_THROW(Consultar(-1), EFxNFSeException);
    EXPECT_THROW(Consultar(1, QStringLiteral("123/../x&a=b000")), EFxNFSeException);
    EXPECT_EQ(Codigos(Consultar(0, QString(), K.left(49) + "/").Erros()),
              "X118|Chave da NFSe inválida: " + K.left(49) + "/");
    EXPECT_EQ(srv_->Pedidos().size(), antes);
}

TEST_F(DistribuicaoNacional, ALotOfNotesAndEventsGivesSummariesAndMatchesTheNotes) {
    Nota("43");
    ASSERT_TRUE(Emitir().Sucesso);
    c_.NotasFiscais().Clear();
    TNotaFiscal& nota = Nota("42");
    ASSERT_TRUE(Emitir().Sucesso);
    const auto autorizadas = srv_->Autorizadas();
    ASSERT_EQ(autorizadas.size(), 2u);
    const testing::NotaAutorizada& n43 = autorizadas[0];
    const testing::NotaAutorizada& n42 = autorizadas[1];
    const QByteArray evento = testing::ServicoNacionalFake::MontarEvento(
        "<pedRegEvento><infPedReg><chNFSe>" + QByteArray::fromStdString(n42.chave) +
            "</chNFSe></infPedReg></pedRegEvento>",
        n42.chave, "101101", 1);

    srv_->Rotear("GET", "/DFe/.*",
                 Json(Lote(Item(5, "NFSE", n42.chave, n42.nfse) + "," +
                           Item(6, "EVENTO", n42.chave, evento, "101101") + "," +
                           Item(7, "NFSE", n43.chave, n43.nfse))));
    TNFSeConsultarDFeResponse& r = Consultar(4);
    ASSERT_TRUE(r.Sucesso) << Codigos(r.Erros()).toStdString();
    ASSERT_EQ(r.Resumos().Count(), 3);

    // The first note is the list's, the other added; both saved as received.
    ASSERT_EQ(c_.NotasFiscais().Count(), 2);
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
    TNotaFiscal* outra = c_.NotasFiscais().FindByNFSe("1");
    ASSERT_NE(outra, nullptr);
    EXPECT_EQ(outra->NFSe().IdentificacaoRps.Numero, "43");

    // The event's summary; the response keeps the reply and no cancellation state.
    const TNFSeResumoCollectionItem& b = r.Resumos().Items(1);
    EXPECT_EQ(b.NSU, 6);
    EXPECT_EQ(b.TipoEvento, "101101");
    EXPECT_EQ(b.idEvento, QString::fromStdString(n42.chave) + "101101001");
    EXPECT_EQ(b.tpEvento, TtpEvento::teCancelamento);
    EXPECT_EQ(b.idNota, QString::fromStdString(n42.chave));
    EXPECT_EQ(b.nSeqEvento, 1);
    EXPECT_EQ(b.XmlRetorno.toUtf8(), evento);
    EXPECT_EQ(Ler(b.NomeArq), evento);
    EXPECT_FALSE(r.SucessoCanc);
    EXPECT_TRUE(r.ArquivoRetorno.startsWith("{"));

    // A note that does not read is still kept and saved as received.
    QByteArray ilegivel = n43.nfse;
    const qsizetype i = ilegivel.indexOf("<infDPS");
    ilegivel.insert(ilegivel.indexOf('>', i) + 1, "<finNFSe>7</finNFSe>");
    c_.NotasFiscais().Clear();
    srv_->Rotear("GET", "/DFe/.*", Json(Lote(Item(10, "NFSE", n43.chave, ilegivel))));
    TNFSeConsultarDFeResponse& k = Consultar(9);
    EXPECT_EQ(Codigos(k.Erros()), "");
    ASSERT_EQ(k.Alertas().Count(), 1);
    EXPECT_EQ(k.Alertas().Items(0).Codigo, "X999");
    ASSERT_EQ(c_.NotasFiscais().Count(), 1);
    EXPECT_EQ(c_.NotasFiscais().Items(0).XmlNfse().toUtf8(), ilegivel);
    EXPECT_EQ(c_.NotasFiscais().Items(0).NFSe().ChaveAcesso, QString::fromStdString(n43.chave));
    EXPECT_EQ(Ler(k.Resumos().Items(0).NomeArq), ilegivel);

    // An element that does not unpack ends the reading.
    srv_->Rotear(
        "GET", "/DFe/.*",
        Json(Lote(Item(8, "NFSE", n42.chave, "") + "," + Item(9, "NFSE", n43.chave, n43.nfse))));
    TNFSeConsultarDFeResponse& v = Consultar(7);
    EXPECT_EQ(Codigos(v.Erros()), "X203|Não foi retornado nenhuma NFSe.");
    EXPECT_EQ(v.Resumos().Count(), 1);

    // One that does not read is reported and the next is read.
    srv_->Rotear("GET", "/DFe/.*",
                 Json(Lote(Item(8, "EVENTO", n42.chave, "<evento><x") + "," +
                           Item(9, "EVENTO", n42.chave, evento, "101101"))));
    TNFSeConsultarDFeResponse& q = Consultar(7);
    ASSERT_EQ(q.Erros().Count(), 1);
    EXPECT_EQ(q.Erros().Items(0).Codigo, "X999");
    EXPECT_EQ(q.Resumos().Items(1).idEvento, QString::fromStdString(n42.chave) + "101101001");
}

}  // namespace
}  // namespace nfse::library
