/*
 * Finds the event description and the display text of an event type. Both public functions search
 * through Procurar, which looks in the caller's table first and then in the shared one; they
 * differ in the field they take and in what they return for a type found in neither.
 */
#include "dfe/codes/core/textos_evento.h"

#include <array>

namespace dfe {

namespace {

// The texts the transport documents share; a library's own table goes before it.
const std::array kTextosComuns = {
    DFE_TEXTO_EVENTO(teCCe, "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"),
    DFE_TEXTO_EVENTO(teManifDestConfirmacao, "Confirmacao da Operacao", "CONFIRMAÇÃO DA OPERAÇÃO"),
    DFE_TEXTO_EVENTO(teManifDestCiencia, "Ciencia da Operacao", "CIÊNCIA DA OPERAÇÃO"),
    DFE_TEXTO_EVENTO(teManifDestOperNaoRealizada, "Operacao nao Realizada",
                     "OPERAÇÃO NÃO REALIZADA"),
    DFE_TEXTO_EVENTO(teEncerramento, "Encerramento", "ENCERRAMENTO"),
    DFE_MESMO_TEXTO_EVENTO(teEPEC, "EPEC"),
    DFE_TEXTO_EVENTO(teInclusaoCondutor, "Inclusao Condutor", "INCLUSAO CONDUTOR"),
    DFE_TEXTO_EVENTO(teMultiModal, "Registro Multimodal", "REGISTRO MULTIMODAL"),
    DFE_TEXTO_EVENTO(teRegistroPassagem, "Registro de Passagem", "REGISTRO DE PASSAGEM"),
    DFE_TEXTO_EVENTO(teRegistroPassagemBRId, "Registro de Passagem BRId",
                     "REGISTRO DE PASSAGEM BRId"),
    DFE_MESMO_TEXTO_EVENTO(teEPECNFe, "EPEC"),
    DFE_MESMO_TEXTO_EVENTO(teRegistroCTe, "CT-e Autorizado para NF-e"),
    DFE_MESMO_TEXTO_EVENTO(teRegistroPassagemNFeCancelado,
                           "Registro de Passagem para NF-e Cancelado"),
    DFE_MESMO_TEXTO_EVENTO(teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID"),
    DFE_MESMO_TEXTO_EVENTO(teCTeCancelado, "CT-e Cancelado"),
    DFE_MESMO_TEXTO_EVENTO(teMDFeCancelado, "MDF-e Cancelado"),
    DFE_MESMO_TEXTO_EVENTO(teMDFeCancelado2, "MDF-e Cancelado"),
    DFE_MESMO_TEXTO_EVENTO(teVistoriaSuframa, "Vistoria SUFRAMA"),
    DFE_MESMO_TEXTO_EVENTO(teConfInternalizacao,
                           "Confirmacao de Internalizacao da Mercadoria na SUFRAMA"),
    DFE_MESMO_TEXTO_EVENTO(teCTeAutorizado, "CT-e Autorizado"),
    DFE_MESMO_TEXTO_EVENTO(teMDFeAutorizado, "MDF-e Autorizado"),
    DFE_MESMO_TEXTO_EVENTO(teMDFeAutorizado2, "MDF-e Autorizado"),
};

// Returns a pointer into the table that holds the row, so a row found in tabela stays valid just
// as long as the caller's table does. Null means that neither table has the type.
const TTextoEvento* Procurar(std::span<const TTextoEvento> tabela, TFxTipoEvento tipo) {
    // The order of the two spans gives tabela priority: a teCCe row there hides the shared row as
    // a whole, descEvento and descricao together.
    for (const std::span<const TTextoEvento> t :
         {tabela, std::span<const TTextoEvento>(kTextosComuns)}) {
        for (const TTextoEvento& texto : t) {
            if (texto.tipo == tipo)
                return &texto;
        }
    }
    return nullptr;
}

}  // namespace

QString DescEventoDe(std::span<const TTextoEvento> tabela, TFxTipoEvento tipo) {
    const TTextoEvento* t = Procurar(tabela, tipo);
    return t ? QString::fromUtf8(t->descEvento) : QString();
}

// Unlike DescEventoDe, a missing type yields visible text here, so isEmpty on the result does not
// tell whether the type is known.
QString DescricaoTipoEventoDe(std::span<const TTextoEvento> tabela, TFxTipoEvento tipo) {
    const TTextoEvento* t = Procurar(tabela, tipo);
    return t ? QString::fromUtf8(t->descricao) : QStringLiteral("Não Definido");
}

}  // namespace dfe
