#include "transport/cte/library/conversions/core/eventos_cte.h"

#include <array>

namespace transport::cte {

namespace {

using dfe::TFxTipoEvento;

struct TTextoEvento {
    TFxTipoEvento tipo;
    const char* descEvento;
    const char* descricao;
};

#define CTE_TEXTO(tipo, desc, descricao)     \
    TTextoEvento {                           \
        TFxTipoEvento::tipo, desc, descricao \
    }
#define CTE_MESMO_TEXTO(tipo, texto) CTE_TEXTO(tipo, texto, texto)

const std::array kTextos = {
    CTE_TEXTO(teCCe, "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"),
    CTE_TEXTO(teCancelamento, "Cancelamento", "CANCELAMENTO DO CT-e"),
    CTE_TEXTO(teManifDestConfirmacao, "Confirmacao da Operacao", "CONFIRMAÇÃO DA OPERAÇÃO"),
    CTE_TEXTO(teManifDestCiencia, "Ciencia da Operacao", "CIÊNCIA DA OPERAÇÃO"),
    CTE_TEXTO(teManifDestDesconhecimento, "Resultonhecimento da Operacao",
              "DESCONHECIMENTO DA OPERAÇÃO"),
    CTE_TEXTO(teManifDestOperNaoRealizada, "Operacao nao Realizada", "OPERAÇÃO NÃO REALIZADA"),
    CTE_TEXTO(teEncerramento, "Encerramento", "ENCERRAMENTO"),
    CTE_TEXTO(teEPEC, "EPEC", "EPEC"),
    CTE_TEXTO(teInclusaoCondutor, "Inclusao Condutor", "INCLUSAO CONDUTOR"),
    CTE_TEXTO(teMultiModal, "Registro Multimodal", "REGISTRO MULTIMODAL"),
    CTE_TEXTO(teRegistroPassagem, "Registro de Passagem", "REGISTRO DE PASSAGEM"),
    CTE_TEXTO(teRegistroPassagemBRId, "Registro de Passagem BRId", "REGISTRO DE PASSAGEM BRId"),
    CTE_TEXTO(teEPECNFe, "EPEC", "EPEC"),
    CTE_MESMO_TEXTO(teRegistroCTe, "CT-e Autorizado para NF-e"),
    CTE_MESMO_TEXTO(teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado"),
    CTE_MESMO_TEXTO(teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID"),
    CTE_MESMO_TEXTO(teCTeCancelado, "CT-e Cancelado"),
    CTE_MESMO_TEXTO(teMDFeCancelado, "MDF-e Cancelado"),
    CTE_MESMO_TEXTO(teMDFeCancelado2, "MDF-e Cancelado"),
    CTE_MESMO_TEXTO(teVistoriaSuframa, "Vistoria SUFRAMA"),
    CTE_MESMO_TEXTO(teConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA"),
    CTE_MESMO_TEXTO(teCTeAutorizado, "CT-e Autorizado"),
    CTE_MESMO_TEXTO(teMDFeAutorizado, "MDF-e Autorizado"),
    CTE_MESMO_TEXTO(teMDFeAutorizado2, "MDF-e Autorizado"),
    CTE_TEXTO(tePrestDesacordo, "Prestacao do Servico em Desacordo",
              "Prestação do Serviço em Desacordo"),
    CTE_TEXTO(teGTV, "Informacoes da GTV", "Informações da GTV"),
    CTE_TEXTO(teAutCteComplementar, "Autorizado CTe Complemetnar", "Autorizado CTe Complementar"),
    CTE_MESMO_TEXTO(teCancCteComplementar, "Cancelado CTe Complementar"),
    CTE_MESMO_TEXTO(teCTeSubstituicao, "CTe de Substituicao"),
    CTE_MESMO_TEXTO(teCTeAnulacao, "CTe de Anulacao"),
    CTE_MESMO_TEXTO(teLiberacaoEPEC, "Liberacao de EPEC"),
    CTE_MESMO_TEXTO(teLiberacaoPrazoCanc, "Liberacao Prazo Cancelamento"),
    CTE_MESMO_TEXTO(teAutorizadoRedespacho, "Autorizado Redespacho"),
    CTE_MESMO_TEXTO(teautorizadoRedespIntermed, "Autorizado Redespacho Intermediario"),
    CTE_MESMO_TEXTO(teAutorizadoSubcontratacao, "Autorizado Subcontratacao"),
    CTE_MESMO_TEXTO(teautorizadoServMultimodal, "Autorizado Servico Vinculado Multimodal"),
    CTE_MESMO_TEXTO(teComprEntrega, "Comprovante de Entrega do CT-e"),
    CTE_MESMO_TEXTO(teCancComprEntrega, "Cancelamento do Comprovante de Entrega do CT-e"),
    CTE_MESMO_TEXTO(teCancPrestDesacordo, "Cancelamento Prestacao do Servico em Desacordo"),
    CTE_MESMO_TEXTO(teInsucessoEntregaCTe, "Insucesso na Entrega do CT-e"),
    CTE_MESMO_TEXTO(teCancInsucessoEntregaCTe, "Cancelamento do Insucesso de Entrega do CT-e"),
    CTE_MESMO_TEXTO(teSolicApropCredPres, "Apropriacao Credito Presumido"),
    CTE_MESMO_TEXTO(teVinculoPgto, "Vinculacao do Pagamento"),
    CTE_MESMO_TEXTO(teCancVinculoPgto, "Cancelamento da vinculacao do pagamento"),
    CTE_MESMO_TEXTO(teSolicEstornoApropCredPres, "Estorno da Apropriacao do Credito Presumido"),
};

const TTextoEvento* Procurar(TFxTipoEvento tipo) {
    for (const TTextoEvento& t : kTextos) {
        if (t.tipo == tipo)
            return &t;
    }
    return nullptr;
}

}  // namespace

QString DescEvento(TFxTipoEvento tipo) {
    const TTextoEvento* t = Procurar(tipo);
    return t ? QString::fromUtf8(t->descEvento) : QString();
}

QString DescricaoTipoEvento(TFxTipoEvento tipo) {
    const TTextoEvento* t = Procurar(tipo);
    return t ? QString::fromUtf8(t->descricao) : QStringLiteral("Não Definido");
}

}  // namespace transport::cte
