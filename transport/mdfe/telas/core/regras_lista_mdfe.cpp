#include "transport/mdfe/telas/core/regras_lista_mdfe.h"

#include <QLocale>
#include <stdexcept>

namespace transport {

namespace t = textos_lista_mdfe;

bool MDFeEditavel(const TEstadoListaMDFe& e) {
    return e.Selecionado && e.Situacao.trimmed() == QLatin1String("A") &&
           e.Chave.trimmed().isEmpty();
}

bool ComandoMDFeHabilitado(TComandoMDFe Comando, const TEstadoListaMDFe& e) {
    const QString s = e.Situacao.trimmed();
    const bool editavel = MDFeEditavel(e);
    const bool documentos = editavel && e.Descarregamentos > 0;
    const bool transporte = documentos && (e.CTeLocal > 0 || e.NFeLocal > 0);
    const bool carga = transporte && (e.CTeLocal > 0 ? e.UnidadesCTe > 0 : e.UnidadesNFe > 0);
    const bool livre = e.Livre;
    switch (Comando) {
        case TComandoMDFe::Novo:
            return livre && e.DireitoIncluir;
        case TComandoMDFe::Editar:
            return livre && editavel && e.DireitoEditar;
        case TComandoMDFe::Excluir:
            return livre && editavel && e.DireitoExcluir;
        case TComandoMDFe::Clonar:
            return livre && e.Selecionado && e.DireitoIncluir;
        case TComandoMDFe::Documentos:
            return livre && documentos && e.DireitoEditar;
        case TComandoMDFe::UnidadesTransporte:
            return livre && transporte && e.DireitoEditar;
        case TComandoMDFe::UnidadesCarga:
            return livre && carga && e.DireitoEditar;
        case TComandoMDFe::Seguros:
        case TComandoMDFe::Enviar:
            return livre && editavel && e.DireitoEditar;
        case TComandoMDFe::Encerrar:
        case TComandoMDFe::Cancelar:
            return livre && e.Selecionado && s == QLatin1String("E") && e.DireitoEditar;
        case TComandoMDFe::Visualizar:
            return livre && e.Selecionado &&
                   (s == QLatin1String("E") || s == QLatin1String("F") || s == QLatin1String("C"));
        case TComandoMDFe::Imprimir:
        case TComandoMDFe::GerarPDF:
        case TComandoMDFe::SalvarXML:
            return livre && e.Selecionado && (s == QLatin1String("E") || s == QLatin1String("F"));
        case TComandoMDFe::Consultar:
            return livre && e.Selecionado;
        case TComandoMDFe::Atualizar:
            return livre;
    }
    return false;
}

int NumeroBuscaMDFe(const QString& Texto) {
    const QString texto = Texto.trimmed();
    if (texto.isEmpty())
        return 0;
    bool ok = false;
    const int numero = texto.toInt(&ok);
    for (const QChar c : texto)
        if (!c.isDigit())
            ok = false;
    if (!ok || numero <= 0)
        throw std::invalid_argument(t::kNumeroInvalido.toStdString());
    return numero;
}

void ConferirPeriodoMDFe(const QDate& Inicio, const QDate& Fim) {
    if (!Inicio.isValid() || !Fim.isValid() || Inicio > Fim)
        throw std::invalid_argument(t::kPeriodoInvalido.toStdString());
}

QDateTime InicioPeriodoMDFe(const QDate& Inicio) {
    return QDateTime(Inicio, QTime(0, 0));
}

QDateTime FimPeriodoMDFe(const QDate& Fim) {
    return QDateTime(Fim.addDays(1), QTime(0, 0));
}

qint64 HorasDesdeProtocoloMDFe(const QDateTime& Protocolo, const QDateTime& Agora) {
    if (!Protocolo.isValid())
        return 0;
    return std::abs(Protocolo.secsTo(Agora)) / 3600;
}

QString PerguntaPrazoCancelamentoMDFe(const QDateTime& Protocolo, qint64 Horas) {
    if (Horas < 24)
        return {};
    return QString::fromUtf8(
               "O prazo de cancelamento do MDF-e não pode exceder 24 horas da data do protocolo "
               "de autorização.\r\nData/Hora do protocolo de autorização: ") +
           Protocolo.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral("\r\n") +
           QStringLiteral("Prazo decorrido: ") + QString::number(Horas) +
           QStringLiteral(" hora(s).") + QStringLiteral("\r\n\r\n") +
           QStringLiteral(
               "O cancelamento após o prazo regulamentar pode resultar em multa, "
               "deseja continuar mesmo assim?");
}

std::optional<TTipoDocumentoMDFe> TipoDocumentoEmitenteMDFe(int TipoEmitente) {
    if (TipoEmitente == 0)
        return TTipoDocumentoMDFe::mdCTe;
    if (TipoEmitente == 1)
        return TTipoDocumentoMDFe::mdNFe;
    return std::nullopt;
}

QString NomeArquivoXMLMDFe(const QString& Chave) {
    const QString chave = Chave.trimmed();
    if (chave.size() != 44)
        return {};
    for (const QChar c : chave)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    return chave + QStringLiteral("-procMDFe.xml");
}

}  // namespace transport
