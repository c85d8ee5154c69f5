// Code tables of the Citibank layout: return occurrences, their codes and texts.
#include "banking/boleto/core/fx_boleto.h"
#include "banking/citibank/core/fx_banco_citibank.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

// The first row of a kind gives its code: 18 and 95 are read, written back as 10 and 31.
constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {7, toRetornoDescontoConcedido},
    {10, toRetornoBaixadoPorDevolucao},
    {18, toRetornoBaixadoPorDevolucao},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoConfInstrucaoProtesto},
    {20, toRetornoConfInstrucaoSustacaoProtesto},
    {21, toRetornoConfRecPedidoExclusaoNegativacao},
    {22, toRetornoConfRecPedidoNegativacao},
    {23, toRetornoEncaminhadoACartorio},
    {26, toRetornoInstrucaoRejeitada},
    {29, toRetornoAlegacaoDoSacado},
    {31, toRetornoConfEntradaNegativacao},
    {95, toRetornoConfEntradaNegativacao},
    {34, toRetornoRetiradoDeCartorio},
    {51, toRetornoCustasCartorioDistribuidor},
    {52, toRetornoCustasSustacao},
    {53, toRetornoCustasProtesto},
};

// Keyed by the code written back for a kind, so 18 and 95 need no row: their kinds resolve to 10
// and 31 first. A new kind in kOcorrencias needs a text here under its first code.
constexpr CodigoTexto kDescricoes[] = {
    {2, "02 - Entrada Confirmada"},
    {3, "03 - Transacao Rejeitada"},
    {6, "06 - Liquidacao / Pagamento"},
    {7, "07 - Desconto Concedido"},
    {10, "10 - Baixa / Devolucao"},
    {11, "11 - Em Ser (a vencer)"},
    {12, "12 - Abatimento Concedido"},
    {14, "14 - Vencimento e/ou Valor Alterado"},
    {15, "15 - Pago em Cartorio"},
    {17, "17 - Liquidacao apos Baixa"},
    {19, "19 - Confirmacao Instrucao de Protesto"},
    {20, "20 - Confirmacao Sustacao de Protesto"},
    {21, "21 - Confirmacao Exclusao Serasa"},
    {22, "22 - Titulo Enviado para Negativacao"},
    {23, "23 - Titulo Enviado a Cartorio"},
    {26, "26 - Instrucao Rejeitada"},
    {29, "29 - Alegacao do Sacado"},
    {31, "31 - Titulo Negativado na Serasa"},
    {34, "34 - Titulo Retirado de Cartorio"},
    {51, "51 - Custa de Distribuicao"},
    {52, "52 - Custa de Sustacao"},
    {53, "53 - Custa de Protesto"},
};

}  // namespace

// Several codes may lead to one kind: 10 and 18 both give toRetornoBaixadoPorDevolucao.
TFxTipoOcorrencia TFxBancoCitiBank::CodOcorrenciaToTipo(int codOcorrencia) {
    // A code the table lacks is another occurrence of the bank, never a remittance command.
    return TipoDoCodigo<TFxTipoOcorrencia>({kOcorrencias}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// Returns two digits, such as "02" for code 2. A kind without a row gives an empty string, and
// that includes toRetornoOutrasOcorrencias, which stands for many codes and so cannot be turned
// back into one.
QString TFxBancoCitiBank::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias}, tipo);
    return codigo ? CodigoDoisDigitos(*codigo) : QString();
}

QString TFxBancoCitiBank::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // Handled before the lookup because this kind has no row in kOcorrencias and would end with an
    // empty text, although CodOcorrenciaToTipo returns it for each code the table lacks.
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrencias");
    }
    // The text is found through the kind's first code, so a title read with code 18 is described
    // as "10 - Baixa / Devolucao".
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias}, tipo);
    return codigo ? TextoDoCodigo({kDescricoes}, *codigo) : QString();
}

}  // namespace banking
