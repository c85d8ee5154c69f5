/*
 * Supplies the non-template helpers that transport documents share for schema lookup, QR-code
 * addresses, count limits and cancellation. The header's templates build on them: SchemaDoModal
 * searches the text GrupoModal cuts out, and CancelarDocumentos takes the event's body from
 * OrgaoDaChave and sends failures through RelancarFalhaDoCancelamento. They keep no state of their
 * own; configuration, certificate and error reporting come from the TFxDFe passed in.
 */
#include "transport/shared/component/core/componente_transporte.h"

#include "dfe/security/core/dfe_ssl.h"
#include "platform/base/erro.h"

namespace transport::componente {

QString GrupoModal(const QString& xml) {
    const qsizetype inicio = xml.indexOf(QLatin1String("<infModal"));
    if (inicio < 0)
        return QString();
    const qsizetype fim = xml.indexOf(QLatin1String("</infModal>"), inicio);
    // The result keeps the opening tag but not the closing one; with no closing tag, -1 makes mid
    // take everything to the end.
    return xml.mid(inicio, fim < 0 ? -1 : fim - inicio).trimmed();
}

QString ArquivoSchema(dfe::TFxDFe& fx, const QString& nome, double versaoServico) {
    if (nome.isEmpty())
        return QString();
    QString arquivo;
    fx.LocalizarSchema(nome, versaoServico, arquivo);
    return arquivo;
}

QString URLQRCode(dfe::TFxDFe& fx, QString pagina, const char* tagChave, const QString& chave,
                  dfe::TFxTipoAmbiente ambiente, bool assinar) {
    if (!pagina.contains(QLatin1Char('?')))
        pagina += QLatin1Char('?');
    QString texto =
        pagina + QString::fromLatin1(tagChave) + QLatin1Char('=') + chave +
        QStringLiteral("&tpAmb=") +
        (ambiente == dfe::TFxTipoAmbiente::taProducao ? QStringLiteral("1") : QStringLiteral("2"));
    if (assinar) {
        // The certificate must be loaded before CalcHash signs with it. Only the key's bytes are
        // signed, not the page or tpAmb.
        fx.SSL().CarregarCertificadoSeNecessario();
        const QByteArray assinatura = fx.SSL().CalcHash(chave.toLatin1(), dfe::TSSLDgst::dgstSHA1,
                                                        dfe::TSSLHashOutput::outBase64, true);
        texto += QStringLiteral("&sign=") + QString::fromLatin1(assinatura);
    }
    return texto;
}

bool QuantidadeAceita(dfe::TFxDFe& fx, int quantos, int maximo, const char* nenhum,
                      const char* nome, const char* unidade) {
    if (quantos == 0) {
        fx.GerarException(QString::fromUtf8(nenhum));
        return false;
    }
    // The limit itself passes: with maximo 20, 20 is accepted and 21 refused.
    if (quantos > maximo) {
        fx.GerarException(QStringLiteral("ERRO: Conjunto de ") + QString::fromUtf8(nome) +
                          QStringLiteral(" transmitidos (máximo de ") + QString::number(maximo) +
                          QString::fromUtf8(unidade) +
                          QStringLiteral(") excedido. Quantidade atual: ") +
                          QString::number(quantos));
        return false;
    }
    return true;
}

bool LoteDeEventosAceito(dfe::TFxDFe& fx, int quantos, int maximo) {
    return QuantidadeAceita(fx, quantos, maximo, "ERRO: Nenhum Evento adicionado ao Lote",
                            "Eventos", "");
}

int OrgaoDaChave(const QString& chave) {
    bool numerico = false;
    // A key starting "35" gives 35; an empty key fails the conversion and gives 0.
    const int orgao = chave.left(2).toInt(&numerico);
    return numerico ? orgao : 0;
}

void RelancarFalhaDoCancelamento(const std::exception& e, const QString& motivo) {
    // The pointer cast yields null for other exception types, which then fall back to what().
    const auto* fx = dynamic_cast<const platform::base::EErro*>(&e);
    throw platform::base::EErro(!motivo.isEmpty() ? motivo
                                : fx              ? fx->Mensagem()
                                                  : QString::fromUtf8(e.what()));
}

}  // namespace transport::componente
