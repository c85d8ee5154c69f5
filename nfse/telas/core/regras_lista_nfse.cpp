/*
 * Decides whether a list command may run, whether the search values form a usable filter, whether
 * a row read again still fits the action, and which text a failed send gets. Those rules depend on
 * their arguments alone and answer by return value or by raising ERecusa. The only state is a
 * file-local flag: the reservation object sets it on construction and clears it on destruction,
 * and the query function reads it.
 */
#include "nfse/telas/core/regras_lista_nfse.h"

#include "platform/base/recusa.h"

namespace nfse {

namespace {
// A plain bool with no lock, so reservations and queries have to stay on one thread.
bool operacaoFiscalEmCurso = false;
}

bool ComandoNFSeHabilitado(TComandoNFSe AComando, const TEstadoListaNFSe& e) {
    // Tested before the switch so that it also blocks the commands that need no row, such as
    // Fechamento.
    if (!e.Livre)
        return false;
    switch (AComando) {
        case TComandoNFSe::Novo:
            return e.DireitoIncluir;
        case TComandoNFSe::Editar:
            return e.Selecionado && e.DireitoEditar;
        case TComandoNFSe::Excluir:
            return e.Selecionado && !e.Emitida && !e.Cancelada && !e.AlteracaoIndeterminada &&
                   e.DireitoExcluir;
        case TComandoNFSe::Enviar:
            return e.Selecionado && !e.Emitida && e.DireitoEditar;
        case TComandoNFSe::Recuperar:
            return e.Selecionado && !e.Emitida && !e.Cancelada && e.DireitoEditar;
        case TComandoNFSe::Cancelar:
            return e.Selecionado && e.Emitida && !e.Cancelada && e.DireitoEditar;
        case TComandoNFSe::Visualizar:
            return e.Selecionado && e.Emitida && e.TemXML;
        case TComandoNFSe::SalvarXML:
        case TComandoNFSe::EnviarEmail:
            return e.Selecionado && e.TemXML;
        case TComandoNFSe::Fechamento:
        case TComandoNFSe::VerificarStatus:
            return true;
        case TComandoNFSe::Clonar:
            return e.Selecionado && !e.AlteracaoIndeterminada && e.DireitoIncluir;
    }
    // Reached only by a value outside the enumeration, which is refused.
    return false;
}

TConferenciaFiltroNFSe ConferirFiltrosNFSe(const QString& ATextoBusca, int ACliente,
                                           const QDate& AInicio, const QDate& AFim) {
    TConferenciaFiltroNFSe r;
    TFiltroListaNFSe f;
    const QString texto = ATextoBusca.trimmed();
    if (!texto.isEmpty()) {
        bool ok = false;
        const int numero = texto.toInt(&ok);
        // toInt clears ok for text such as 12a and for a number too large for int; 0 and -3
        // convert but fail the second test.
        if (!ok || numero < 1) {
            r.Aviso = textos_lista_nfse::kNumeroInvalido;
            return r;
        }
        f.Numero = numero;
    }
    // A number takes precedence over the customer and the period.
    if (f.Numero < 1) {
        const bool temInicio = AInicio.isValid();
        const bool temFim = AFim.isValid();
        // Refuses neither customer nor start date, only one end of a period, or a start after the
        // end. Customer 7 without dates passes, and so does a period of a single day.
        if ((ACliente < 1 && !temInicio) || temInicio != temFim || (temInicio && AInicio > AFim)) {
            r.Aviso = textos_lista_nfse::kPeriodoInvalido;
            return r;
        }
    }
    // With a number given, the customer and dates are copied without the period check, so whoever
    // uses the filter must look at Numero first.
    f.Cliente = ACliente > 0 ? ACliente : 0;
    f.Inicio = AInicio;
    f.Fim = AFim;
    r.Filtro = f;
    return r;
}

void ConferirSelecaoNFSe(int ACodigo, bool AEmitida,
                         const std::optional<TLinhaConferidaNFSe>& ALinhaAtual) {
    if (ACodigo <= 0)
        throw platform::base::ERecusa(textos_lista_nfse::kSelecioneRPS);
    // Has to precede the checks below, which dereference the row.
    if (!ALinhaAtual)
        throw platform::base::ERecusa(textos_lista_nfse::kSaiuDaConsulta);
    if (ALinhaAtual->Emitida != AEmitida)
        throw platform::base::ERecusa(textos_lista_nfse::kSituacaoMudou);
    if (ALinhaAtual->Cancelada)
        throw platform::base::ERecusa(textos_lista_nfse::kJaCancelada);
}

QString MensagemFalhaEnvioNFSe(bool AAutorizada, bool AGravada, const QString& AErro) {
    if (AGravada)
        return QStringLiteral(
                   "  NFS-e autorizada e gravada, mas houve falha na etapa posterior:"
                   "\r\n  ") +
               AErro;
    if (!AAutorizada)
        return QStringLiteral("Erro ao enviar NFS-e;\r\n") + AErro;
    return QStringLiteral(
               "  O servico informou autorizacao, mas nao foi possivel grava-la.\r\n"
               "  Consulte o autorizador antes de tentar reenviar:\r\n  ") +
           AErro;
}

QString MensagemConferenciaRTC(const QString& ADivergencias) {
    return QStringLiteral("  NFS-e autorizada e gravada. Confira as divergencias RTC:\r\n  ") +
           ADivergencias;
}

bool OperacaoFiscalNFSeEmCurso() {
    return operacaoFiscalEmCurso;
}

TReservaOperacaoFiscalNFSe::TReservaOperacaoFiscalNFSe() {
    // Raising here leaves the holder's flag set: a constructor that throws gets no destructor
    // call, so the refused reservation cannot clear it.
    if (operacaoFiscalEmCurso)
        throw std::logic_error(textos_lista_nfse::kOperacaoEmAndamento.toStdString());
    operacaoFiscalEmCurso = true;
}

TReservaOperacaoFiscalNFSe::~TReservaOperacaoFiscalNFSe() {
    operacaoFiscalEmCurso = false;
}

}  // namespace nfse
