#include "transport/mdfe/library/conversions/core/eventos_mdfe.h"

#include <array>
#include <exception>

namespace transport::mdfe {

namespace {

using dfe::TFxTipoEvento;

struct TTextoEvento {
    TFxTipoEvento tipo;
    const char* descEvento;
    const char* descricao;
};

#define MDFE_TEXTO(tipo, desc, descricao)    \
    TTextoEvento {                           \
        TFxTipoEvento::tipo, desc, descricao \
    }
#define MDFE_MESMO_TEXTO(tipo, texto) MDFE_TEXTO(tipo, texto, texto)

const std::array kTextos = {
    MDFE_TEXTO(teCCe, "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"),
    MDFE_TEXTO(teCancelamento, "Cancelamento", "CANCELAMENTO DO MDF-e"),
    MDFE_TEXTO(teManifDestConfirmacao, "Confirmacao da Operacao", "CONFIRMAÇÃO DA OPERAÇÃO"),
    MDFE_TEXTO(teManifDestCiencia, "Ciencia da Operacao", "CIÊNCIA DA OPERAÇÃO"),
    MDFE_TEXTO(teManifDestDesconhecimento, "Desconhecimento da Operacao",
               "DESCONHECIMENTO DA OPERAÇÃO"),
    MDFE_TEXTO(teManifDestOperNaoRealizada, "Operacao nao Realizada", "OPERAÇÃO NÃO REALIZADA"),
    MDFE_TEXTO(teEncerramento, "Encerramento", "ENCERRAMENTO"),
    MDFE_TEXTO(teEPEC, "EPEC", "EPEC"),
    MDFE_TEXTO(teInclusaoCondutor, "Inclusao Condutor", "INCLUSAO CONDUTOR"),
    MDFE_TEXTO(teMultiModal, "Registro Multimodal", "REGISTRO MULTIMODAL"),
    MDFE_TEXTO(teRegistroPassagem, "Registro de Passagem", "REGISTRO DE PASSAGEM"),
    MDFE_TEXTO(teRegistroPassagemBRId, "Registro de Passagem BRId", "REGISTRO DE PASSAGEM BRId"),
    MDFE_TEXTO(teEPECNFe, "EPEC", "EPEC"),
    MDFE_MESMO_TEXTO(teRegistroCTe, "CT-e Autorizado para NF-e"),
    MDFE_MESMO_TEXTO(teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado"),
    MDFE_MESMO_TEXTO(teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID"),
    MDFE_MESMO_TEXTO(teCTeCancelado, "CT-e Cancelado"),
    MDFE_MESMO_TEXTO(teMDFeCancelado, "MDF-e Cancelado"),
    MDFE_MESMO_TEXTO(teMDFeCancelado2, "MDF-e Cancelado"),
    MDFE_MESMO_TEXTO(teVistoriaSuframa, "Vistoria SUFRAMA"),
    MDFE_MESMO_TEXTO(teConfInternalizacao,
                     "Confirmacao de Internalizacao da Mercadoria na SUFRAMA"),
    MDFE_MESMO_TEXTO(teCTeAutorizado, "CT-e Autorizado"),
    MDFE_MESMO_TEXTO(teMDFeAutorizado, "MDF-e Autorizado"),
    MDFE_MESMO_TEXTO(teMDFeAutorizado2, "MDF-e Autorizado"),
    MDFE_TEXTO(teInclusaoDFe, "Inclusao DF-e", "INCLUSAO DF-e"),
    MDFE_MESMO_TEXTO(tePagamentoOperacao, "Pagamento Operacao MDF-e"),
    MDFE_TEXTO(teEncerramentoFisco, "Encerramento Fisco", "ENCERRAMENTO FISCO"),
    MDFE_MESMO_TEXTO(teConfirmaServMDFe, "Confirmacao Servico Transporte"),
    MDFE_MESMO_TEXTO(teAlteracaoPagtoServMDFe, "Alteracao Pagamento Servico MDFe"),
};

const TTextoEvento* Procurar(TFxTipoEvento tipo) {
    for (const TTextoEvento& t : kTextos) {
        if (t.tipo == tipo)
            return &t;
    }
    return nullptr;
}

}  // namespace

int cOrgaoEvento(int cOrgao, const QString& chMDFe) {
    if (cOrgao != 0)
        return cOrgao;
    const QString uf = chMDFe.left(2);
    for (const QChar c : uf) {
        if (!c.isDigit() || c.unicode() > '9')
            return 0;
    }
    return uf.toInt();
}

QString TipoEvento(TFxTipoEvento tipo) {
    try {
        return dfe::TipoEventoToStr(tipo);
    } catch (const std::exception&) {
        return QString();
    }
}

QString DescEvento(TFxTipoEvento tipo) {
    const TTextoEvento* t = Procurar(tipo);
    return t ? QString::fromUtf8(t->descEvento) : QString();
}

QString DescricaoTipoEvento(TFxTipoEvento tipo) {
    const TTextoEvento* t = Procurar(tipo);
    return t ? QString::fromUtf8(t->descricao) : QStringLiteral("Não Definido");
}

}  // namespace transport::mdfe
