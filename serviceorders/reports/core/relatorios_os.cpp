/*
 * Gives the three order reports one shared run: the overloads differ only in their types and in
 * the message for an empty result, while a template checks the period, queries and then publishes
 * the rows. Two mappers turn filter choices into the letters of the queries.
 */
#include "serviceorders/reports/core/relatorios_os.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace serviceorders {

namespace m = mensagens_relatorios_os;

namespace {

// Takes the base filter, so the items' filter binds to it as well; its Tipo and Produto are not
// looked at here.
void ConferirPeriodo(const TFiltroListagemOS& f) {
    if (f.Inicio <= 0 || f.Fim <= 0)
        throw framework::EArgumentException(m::kPeriodo);
    if (platform::base::TDateTimeToDate(f.Inicio) > platform::base::TDateTimeToDate(f.Fim))
        throw framework::EArgumentException(m::kDataFinalAnterior);
}

// D must be default-constructible and copyable and have an Itens list. The caller's dados is
// assigned last, so a throw from an earlier step leaves it as it was.
template <class I, class F, class D>
void Executar(I& consulta, const F& filtro, D& dados, const QString& vazio) {
    ConferirPeriodo(filtro);
    D d;
    consulta.Consultar(filtro, d);
    if (d.Itens.isEmpty())
        throw framework::EInvalidOpException(vazio);
    dados = d;
}

}  // namespace

void ExecutarConsulta(IConsultaListagemOS& Consulta, const TFiltroListagemOS& Filtro,
                      TDadosListagemOS& Dados) {
    Executar(Consulta, Filtro, Dados, m::kNenhumaOrdem);
}

void ExecutarConsulta(IConsultaItensOS& Consulta, const TFiltroItensOS& Filtro,
                      TDadosItensOS& Dados) {
    Executar(Consulta, Filtro, Dados, m::kNenhumItem);
}

void ExecutarConsulta(IConsultaObjetosOS& Consulta, const TFiltroObjetosOS& Filtro,
                      TDadosObjetosOS& Dados) {
    Executar(Consulta, Filtro, Dados, m::kNenhumObjeto);
}

QString CodigoSituacaoOS(TSituacaoListagemOS s) {
    switch (s) {
        case TSituacaoListagemOS::soAbertas:
            return QStringLiteral("A");
        case TSituacaoListagemOS::soFechadas:
            return QStringLiteral("F");
        case TSituacaoListagemOS::soCanceladas:
            return QStringLiteral("C");
        // A value outside the enum is treated like soTodas, not refused.
        case TSituacaoListagemOS::soTodas:
        default:
            return QString();
    }
}

QString CodigoPagamentoOS(TPagamentoListagemOS p) {
    switch (p) {
        case TPagamentoListagemOS::pgAVista:
            return QStringLiteral("N");
        case TPagamentoListagemOS::pgAPrazo:
            return QStringLiteral("S");
        case TPagamentoListagemOS::pgTodos:
        default:
            return QString();
    }
}

}  // namespace serviceorders
