/*
 * Holds the rules of delivery orders without touching screen or database: the caller passes in the
 * save, the refresh and the query, and gets back a bool, a set of flags or an EErro with the text
 * to show. An order is saved under a control that blocks repeats, checked before its situation
 * changes, and followed by a refresh once the change has been tried.
 */
#include "sales/deliveries/core/ordem_entrega.h"

#include "platform/base/erro.h"

namespace sales {

namespace msg = mensagens_ordem_entrega;
using platform::base::EErro;

// The control must outlive the call and be shared by all saves of one tab. Nothing here clears
// FIndeterminada.
bool ExecutarGravacaoOrdem(TControleGravacaoOrdem& Controle, const TGravarOrdem& Gravar) {
    if (Controle.FIndeterminada || Controle.FEmAndamento)
        return false;
    Controle.FEmAndamento = true;
    int resultado = 1;
    try {
        resultado = Gravar();
    } catch (...) {
        // Without this reset an exception would block every later save.
        Controle.FEmAndamento = false;
        throw;
    }
    Controle.FEmAndamento = false;
    if (resultado == 2)
        Controle.FIndeterminada = true;
    return resultado == 0;
}

void ValidarAlteracaoSituacaoOrdem(int Acao, const QString& Situacao, const QString& Observacao,
                                   bool TemImpedimentos) {
    // The situation is tested first, then the impediments, then the text, so just the first
    // problem is reported.
    if (Situacao != QLatin1String("A"))
        throw EErro(msg::kNaoAberta);
    const bool curta = Observacao.trimmed().size() < kMinimoObservacaoOrdem;
    if (Acao == kAcaoCancelarOrdem) {
        if (TemImpedimentos)
            throw EErro(msg::kPedidoEntregue);
        if (curta)
            throw EErro(msg::kMotivoCancelamento);
    } else {
        // TemImpedimentos changes meaning with the action: delivered documents when cancelling,
        // undelivered ones here.
        if (TemImpedimentos)
            throw EErro(msg::kPedidoNaoEntregue);
        if (curta)
            throw EErro(msg::kObservacaoEntrega);
    }
}

void ConcluirAlteracaoSituacaoOrdem(
    int Resultado, const std::function<void()>& Indeterminado,
    const std::function<void()>& Atualizar, const std::function<void()>& Sucesso,
    const std::function<void(bool, const QString&)>& FalhaAtualizar) {
    if (Resultado == 2 && Indeterminado)
        Indeterminado();
    try {
        if (Atualizar)
            Atualizar();
    } catch (const std::exception& e) {
        const auto* erro = dynamic_cast<const EErro*>(&e);
        if (FalhaAtualizar)
            FalhaAtualizar(Resultado == 0, erro ? erro->Mensagem() : QString::fromUtf8(e.what()));
        return;
    }
    // Outside the try, so an error in Sucesso is not taken for a failed refresh.
    if (Resultado == 0 && Sucesso)
        Sucesso();
}

TEstadoMenuOrdemEntrega EstadoMenuOrdemEntrega(bool ListaComLinhas,
                                               const TOrdemEntregaDocumento& Ordem) {
    TEstadoMenuOrdemEntrega e;
    const bool aberta = Ordem.Existe() && Ordem.Status == QLatin1String("A");
    e.Inserir = ListaComLinhas && !Ordem.Existe();
    e.Alterar = e.Confirmar = e.Cancelar = aberta;
    e.Imprimir = Ordem.Existe();
    return e;
}

void ConsultarRelacaoEntregas(IConsultaRelacaoEntregas& Consulta,
                              const TFiltroRelacaoEntregas& Filtro,
                              QVector<TItemRelacaoEntregas>& Itens) {
    // Cleared first, so no old rows remain when a check raises.
    Itens.clear();
    if (!Filtro.Inicio.isValid() || !Filtro.Fim.isValid())
        throw EErro(msg::kInformeDatas);
    if (Filtro.Inicio > Filtro.Fim)
        throw EErro(msg::kDataFinal);
    Consulta.Consultar(Filtro, Itens);
    if (Itens.isEmpty())
        throw EErro(msg::kNenhumaEntrega);
}

QString RotuloDocumentoOrdem(const QString& Documento) {
    return Documento.size() == 14 ? QStringLiteral("CNPJ :") : QStringLiteral("CPF :");
}

QString MascararDocumentoOrdem(const QString& Documento) {
    if (Documento.size() == 11)
        return Documento.left(3) + '.' + Documento.mid(3, 3) + '.' + Documento.mid(6, 3) + '-' +
               Documento.mid(9, 2);
    if (Documento.size() == 14)
        return Documento.left(2) + '.' + Documento.mid(2, 3) + '.' + Documento.mid(5, 3) + '/' +
               Documento.mid(8, 4) + '-' + Documento.mid(12, 2);
    return Documento;
}

}  // namespace sales
