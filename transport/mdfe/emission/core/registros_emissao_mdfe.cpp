/*
 * Supplies the fixed code lists for cargo types and payment components, and the progress texts
 * shown while a manifest is being sent. The progress text builds on the status text and stays
 * empty whenever that one is empty.
 */
#include "transport/mdfe/emission/core/registros_emissao_mdfe.h"

#include "transport/shared/emission/core/textos_status_emissao.h"

namespace transport {

const dfe::TTabelaCodigos& TiposCargaMDFe() {
    // Built once on the first call and returned by reference, so callers may keep the reference.
    // The IDs 0 to 11 match the bound of 12 used when the stored cargo type is mapped; a new row
    // needs that bound raised too.
    static const dfe::TTabelaCodigos t{
        {0, "0", "Granel Solido"},
        {1, "1", "Granel Liquido"},
        {2, "2", "Frigorificada"},
        {3, "3", "Conteinerizada"},
        {4, "4", "Carga Geral"},
        {5, "5", "Neogranel"},
        {6, "6", "Perigosa Granel Solido"},
        {7, "7", "Perigosa Granel Liquido"},
        {8, "8", "Perigosa Carga Frigorificada"},
        {9, "9", "Perigosa Conteinerizada"},
        {10, "10", "Perigosa Carga Geral"},
        {11, "11", "Granel pressurizada"},
    };
    return t;
}

const dfe::TTabelaCodigos& TiposComponenteMDFe() {
    // IDs jump from 4 to 99, so an ID must be looked up and never used as a row index.
    static const dfe::TTabelaCodigos t{
        {1, "1", "Vale Pedágio"},
        {2, "2", "Impostos, taxas e contribuições"},
        {3, "3", "Despesas (bancárias, meios de pagamento, outras)"},
        {4, "4", "Frete"},
        {99, "99", "Outros"},
    };
    return t;
}

QString TextoStatusMDFe(mdfe::TStatusFxMDFe Status) {
    using S = mdfe::TStatusFxMDFe;
    // The wait window's text of each step of the component; none for the others.
    static const TTextoStatusEmissao<S> kTextos[] = {
        {S::stMDFeStatusServico, "Verificando Status do servico..."},
        {S::stMDFeRecepcao, "Enviando dados do MDF-e..."},
        {S::stMDFeRetRecepcao, "Recebendo dados do MDF-e..."},
        {S::stMDFeConsulta, "Consultando MDF-e..."},
        {S::stMDFeRecibo, "Consultando recibo do lote..."},
        {S::stMDFeEmail, "Enviando MDF-e por e-mail..."},
        {S::stMDFeEvento, "Enviando evento..."},
    };
    return TextoStatusEmissao(kTextos, Status);
}

QString TextoProgressoMDFe(mdfe::TStatusFxMDFe Status, dfe::TFxTipoAmbiente Ambiente) {
    // Leaving early here avoids a window with the environment line alone.
    const QString texto = TextoStatusMDFe(Status);
    if (texto.isEmpty())
        return QString();
    const QString ambiente = Ambiente == dfe::TFxTipoAmbiente::taProducao
                                 ? QString::fromUtf8("Ambiente de Produção")
                                 : QString::fromUtf8("Ambiente de Homologação");
    // An event sent in production reads "Ambiente de Produção", CR LF, "Enviando evento...".
    return ambiente + QStringLiteral("\r\n") + texto;
}

}  // namespace transport
