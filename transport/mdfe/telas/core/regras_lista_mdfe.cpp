/*
 * Decides what the manifest list may do with its current row, and checks or derives the values its
 * actions need. The functions keep no state: the command rules read a snapshot of the row, its
 * counts and the user's rights, and build on the test of whether the manifest may still change.
 * Bad search input is reported by std::invalid_argument, so the period should be checked before
 * its bounds are computed. The hours since the protocol feed the deadline question, where an empty
 * text means there is nothing to ask.
 */
#include "transport/mdfe/telas/core/regras_lista_mdfe.h"

#include "platform/base/erro.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"

#include <QLocale>
#include <stdexcept>

namespace transport {

namespace t = textos_lista_mdfe;

// The situation is compared trimmed and case-sensitively. " A " with a key of blanks is editable;
// "A" with any other key text is not.
bool MDFeEditavel(const TEstadoListaMDFe& e) {
    return e.Selecionado && e.Situacao.trimmed() == QLatin1String("A") &&
           e.Chave.trimmed().isEmpty();
}

bool ComandoMDFeHabilitado(TComandoMDFe Comando, const TEstadoListaMDFe& e) {
    const QString s = e.Situacao.trimmed();
    const bool editavel = MDFeEditavel(e);
    // Each condition includes the one before it, so a deeper level cannot open while a shallower
    // one is closed: an editable manifest, then an unloading place, then a document in it, then a
    // transport unit.
    const bool documentos = editavel && e.Descarregamentos > 0;
    const bool transporte = documentos && (e.CTeLocal > 0 || e.NFeLocal > 0);
    // CT-e take precedence over NF-e. With CTeLocal 1, UnidadesCTe 0, NFeLocal 2 and UnidadesNFe 1
    // the result is false, because the NF-e units are not consulted once the place has a CT-e.
    const bool carga = transporte && (e.CTeLocal > 0 ? e.UnidadesCTe > 0 : e.UnidadesNFe > 0);
    const bool livre = e.Livre;
    switch (Comando) {
        case TComandoMDFe::Novo:
            return livre && e.DireitoIncluir;
        case TComandoMDFe::Editar:
            return livre && editavel && e.DireitoEditar;
        case TComandoMDFe::Excluir:
            return livre && editavel && e.DireitoExcluir;
        // Cloning starts a new manifest, so it asks for the right to include and accepts a row in
        // any situation.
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
        // Viewing changes nothing and asks for no right. It admits situation C, which printing,
        // PDF and XML below do not.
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
    // The switch has no default, so compilers that warn about unhandled enumerators can point out
    // a new command. Until it gets a case, it stays disabled here.
    return false;
}

int NumeroBuscaMDFe(const QString& Texto) {
    const QString texto = Texto.trimmed();
    if (texto.isEmpty())
        return 0;
    bool ok = false;
    // A number beyond the range of int, such as 99999999999, leaves ok false instead of wrapping.
    const int numero = texto.toInt(&ok);
    // toInt accepts a leading sign, so "+4" would pass as 4; this loop refuses whatever is not a
    // digit.
    for (const QChar c : texto)
        if (!c.isDigit())
            ok = false;
    if (!ok || numero <= 0)
        throw std::invalid_argument(t::kNumeroInvalido.toStdString());
    return numero;
}

void ConferirPeriodoMDFe(const QDate& Inicio, const QDate& Fim) {
    // Validity is tested apart from the order because a null QDate sorts before every valid one,
    // so a missing start would pass the comparison alone. Equal dates are accepted as a one-day
    // period.
    if (!Inicio.isValid() || !Fim.isValid() || Inicio > Fim)
        throw std::invalid_argument(t::kPeriodoInvalido.toStdString());
}

QDateTime InicioPeriodoMDFe(const QDate& Inicio) {
    return QDateTime(Inicio, QTime(0, 0));
}

QDateTime FimPeriodoMDFe(const QDate& Fim) {
    // The bound must be compared with "less than". For 31/12/2026 it is 01/01/2027 00:00, which
    // takes in the whole last day down to fractions of a second.
    return QDateTime(Fim.addDays(1), QTime(0, 0));
}

qint64 HorasDesdeProtocoloMDFe(const QDateTime& Protocolo, const QDateTime& Agora) {
    // Without a protocol time the result is 0 hours, which is below the limit and so raises no
    // deadline question.
    if (!Protocolo.isValid())
        return 0;
    // Integer division drops the started hour: 23 h 59 min is 86340 seconds and gives 23. The
    // absolute value keeps the distance positive when this machine's clock is behind the protocol.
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
    // The length is taken after trimming, so blanks around a stored key do no harm, and a key of
    // 43 digits gets no file name.
    if (chave.size() != 44)
        return {};
    // The comparison admits ASCII digits only; QChar::isDigit would also let digits of other
    // scripts into the file name.
    for (const QChar c : chave)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    return chave + QStringLiteral("-procMDFe.xml");
}

const TBotaoComandoMDFe& BotaoComandoMDFe(TComandoMDFe Comando) {
    // The table is static, so the returned reference stays valid after the call. A new command
    // with a button in the list needs a row here.
    static const TBotaoComandoMDFe kBotoes[] = {
        {TComandoMDFe::Clonar, "cad_Clonar", "Clonar MDF-e",
         "Clonar MDF-e|Inicia um manifesto com dados do MDF-e selecionado."},
        {TComandoMDFe::Documentos, "btnDocumentos", "Informações dos Documentos (CT-e, NF-e)",
         "Documentos fiscais|Abre os dados de CT-e e NF-e do manifesto selecionado."},
        {TComandoMDFe::UnidadesTransporte, "btnUnidadesTransporte", "Unidades de Transporte",
         "Unidades de transporte|Abre as unidades de transporte vinculadas ao manifesto."},
        {TComandoMDFe::UnidadesCarga, "btnUnidadesCarga", "Unidades de Carga",
         "Unidades de carga|Abre as unidades de carga vinculadas ao manifesto."},
        {TComandoMDFe::Seguros, "btnSeguros", "Seguros da Carga",
         "Seguros da carga|Abre os seguros de carga do manifesto selecionado."},
        {TComandoMDFe::Enviar, "btnEnviar", "Enviar MDF-e",
         "Enviar MDF-e|Inicia a transmissão do manifesto selecionado."},
        {TComandoMDFe::Encerrar, "btnEncerrar", "Encerrar MDF-e",
         "Encerrar MDF-e|Solicita o encerramento do manifesto selecionado."},
        {TComandoMDFe::Cancelar, "btnCancelar", "Cancelar MDF-e",
         "Cancelar MDF-e|Solicita o cancelamento do manifesto selecionado."},
        {TComandoMDFe::Visualizar, "btnVisualizar", "Visualizar MDF-e",
         "Visualizar MDF-e|Exibe a prévia do documento auxiliar do manifesto selecionado."},
        {TComandoMDFe::Imprimir, "btnImprimir", "Imprimir MDF-e",
         "Imprimir MDF-e|Prepara a impressão do DAMDFE do manifesto selecionado."},
        {TComandoMDFe::GerarPDF, "btnGerarPDF", "Gerar PDF",
         "Gerar PDF|Gera o PDF do documento auxiliar do manifesto selecionado."},
        {TComandoMDFe::SalvarXML, "btnSalvarXML", "Salvar XML",
         "Salvar XML|Grava o XML do manifesto selecionado em arquivo."},
        {TComandoMDFe::Consultar, "btnConsultar", "Consultar situação do MDF-e",
         "Consultar situação|Consulta a situação do manifesto selecionado na SEFAZ."},
    };
    for (const TBotaoComandoMDFe& b : kBotoes)
        if (b.Comando == Comando)
            return b;
    // Novo, Editar, Excluir and Atualizar have no row in the table, so asking for their button
    // ends here.
    throw platform::base::EErro(QStringLiteral("Comando sem botão na lista de MDF-e."));
}

}  // namespace transport
