/*
 * Holds the fixed table that ties each editable column of the CT-e list groups to its screen label
 * and its required flag. Callers read the one shared table and pick the rows of the group they
 * show. A column name alone does not identify a row, since SERIE, NUMERO and DT_EMISSAO appear
 * under both the collection orders and the notes with different labels, so a search needs the
 * group as well.
 */
#include "transport/cte/editor/core/colunas_cte_editor.h"

namespace transport {

const QVector<TRotuloColunaCTe>& RotulosColunasCTe() {
    using G = TGrupoEdicaoCTe;
    // The labels carry accents, so they are decoded as UTF-8; the column names are plain ASCII and
    // convert directly.
    const auto u = [](const char* t) { return QString::fromUtf8(t); };
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order of the rows is the order callers see. The last value alone tells whether a
    // column is required; an asterisk is only label text, as "Passagem" shows, which is required
    // without one. A new column needs its row placed inside its group.
    static const QVector<TRotuloColunaCTe> colunas = {
        {G::gePassagens, "PASSAGEM", u("Passagem"), true},
        {G::geNFe, "NFE_CHAVE", u("NFe Chave"), true},
        {G::geNFe, "NFE_PIN", u("NFe Pin"), false},
        {G::geComponentes, "NOME", u("Nome"), true},
        {G::geComponentes, "VALOR", u("Valor R$"), false},
        {G::geQuantidades, "ID_UNIDADE_MEDIDA", u("Código Unidade"), false},
        {G::geQuantidades, "TIPO_MEDIDA", u("Tipo da Medida"), true},
        {G::geQuantidades, "QUANTIDADE", u("Quantidade"), false},
        {G::geSeguros, "ID_RESP_SEGURO", u("Resp. pelo Seguro"), false},
        {G::geSeguros, "NOME_SEGURADORA", u("Nome da Seguradora"), false},
        {G::geSeguros, "NUMERO_APOLICE", u("Número do Apólice"), false},
        {G::geSeguros, "NUMERO_AVERBACAO", u("Número da Averbação"), false},
        {G::geSeguros, "VALOR_MERCADORIA_AVERBADA", u("Val. Merc. p/ Averb."), false},
        {G::geObservacoesContribuinte, "IDENTIFICADOR_CAMPO", u("Identificador"), true},
        {G::geObservacoesContribuinte, "OBSERVACAO", u("Observação"), true},
        {G::geObservacoesFisco, "IDENTIFICADOR_CAMPO", u("Identificador"), true},
        {G::geObservacoesFisco, "OBSERVACAO", u("Observação"), true},
        {G::geLacres, "LACRE", u("Número do Lacre"), true},
        {G::geOrdensColeta, "SERIE", u("*Série"), true},
        {G::geOrdensColeta, "NUMERO", u("*Número"), true},
        {G::geOrdensColeta, "DT_EMISSAO", u("*Data de emissão"), true},
        {G::geOrdensColeta, "CNPJ", u("*CNPJ"), true},
        {G::geOrdensColeta, "IE", u("*Inscrição Estadual"), true},
        {G::geOrdensColeta, "ID_UF", u("*UF"), true},
        {G::geOrdensColeta, "TELEFONE", u("Telefone"), false},
        {G::geOrdensColeta, "COD_INT_TRANS", u("Cod.Int. uso da Transp."), false},
        {G::geMotoristas, "ID_MOTORISTA", u("Nome do Motorista"), true},
        {G::geMotoristas, "TCAR_PLACA", u("*Placa do Veículo"), true},
        {G::geMotoristas, "CPF_CNPJ", u("*CPF"), false},
        {G::geNotas, "SERIE", u("Série*"), true},
        {G::geNotas, "NUMERO", u("Número*"), true},
        {G::geNotas, "DT_EMISSAO", u("Data Emissão*"), true},
        {G::geNotas, "ID_CFOP", u("CFOP*"), true},
        {G::geNotas, "ID_MODELO", u("Modelo*"), true},
        {G::geNotas, "NUMERO_ROMANEIO", u("Número do Romaneio da NF"), false},
        {G::geNotas, "NUMERO_PEDIDO", u("Número do Pedido da NF"), false},
        {G::geNotas, "VL_BASE_CALCULO_ICMS", u("Base de cálculo do ICMS*"), true},
        {G::geNotas, "VL_ICMS", u("Valor do ICMS*"), true},
        {G::geNotas, "VL_BASE_CALCULO_ICMS_ST", u("Base de cálculo do ICMS ST*"), true},
        {G::geNotas, "VL_ICMS_ST", u("Valor do ICMS ST*"), true},
        {G::geNotas, "PESO_TOTAL_EM_KG", u("Peso total em Kg"), false},
        {G::geNotas, "PIN", u("Pin"), false},
        {G::geNotas, "VL_PRODUTOS", u("Valor do Produtos*"), true},
        {G::geNotas, "VL_NF", u("Valor da Nota*"), true},
    };
    return colunas;
}

}  // namespace transport
