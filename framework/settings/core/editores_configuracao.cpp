/*
 * Holds the fixed description of each configuration editor and hands it out by enumeration value
 * or index. The enumeration, kQuantidadeEditores, the table and the list of all editors must be
 * changed together, since lookups go by position.
 */
#include "framework/settings/core/editores_configuracao.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace framework {

namespace {

// The position of an entry must equal the value of its editor, because InfoEditor uses the value
// as the index: edNFe is 2 and so has to be the third entry. The Editor member is not consulted in
// the lookup.
const std::array<TInfoEditor, kQuantidadeEditores>& Tabela() {
    static const std::array<TInfoEditor, kQuantidadeEditores> tabela{{
        {TEditor::edEmpresa, QStringLiteral("navi_configEmpresa"), QStringLiteral("Empresa"),
         TRastreamentoEditor::Assinatura},
        {TEditor::edContador, QStringLiteral("navi_configContador"), QStringLiteral("Contador"),
         TRastreamentoEditor::Assinatura},
        {TEditor::edNFe, QStringLiteral("navi_configNFe"),
         QString::fromUtf8("Nota Fiscal Eletrônica e E-mail"), TRastreamentoEditor::Assinatura},
        {TEditor::edBoleto, QStringLiteral("navi_configBoleto"),
         QString::fromUtf8("Boleto Bancário"), TRastreamentoEditor::Assinatura},
        {TEditor::edPisCofins, QStringLiteral("navi_btnConfigCorrespondenciaPisCofins"),
         QString::fromUtf8("Correspondência de PIS/COFINS"), TRastreamentoEditor::Cache},
        {TEditor::edCfop, QStringLiteral("navi_btnConfigCorrespondenciaCFOP"),
         QString::fromUtf8("Correspondência de CFOP"), TRastreamentoEditor::Cache},
        {TEditor::edSituacoesFiscais, QStringLiteral("navi_btnConfigCorrespondenciaCSitFiscal"),
         QString::fromUtf8("Correspondência de situações fiscais"), TRastreamentoEditor::Cache},
        // CIOT has no menu item of its own: the NF-e item guards it.
        {TEditor::edCIOT, QStringLiteral("navi_configNFe"), QStringLiteral("CIOT"),
         TRastreamentoEditor::Cache},
    }};
    return tabela;
}

}  // namespace

TEditor EditorDoIndice(int indice) {
    if (indice < 0 || indice >= kQuantidadeEditores) {
        throw EArgumentOutOfRangeException(QString::fromUtf8("Editor de configuração inválido."));
    }
    // The cast relies on the enumeration running from 0 without gaps: 0 to 7 pass, while -1 and 8
    // have raised above.
    return static_cast<TEditor>(indice);
}

const TInfoEditor& InfoEditor(TEditor editor) {
    // Passing through EditorDoIndice gives a value cast from a bad number the same error as a bad
    // index.
    return Tabela().at(static_cast<std::size_t>(EditorDoIndice(static_cast<int>(editor))));
}

const std::array<TEditor, kQuantidadeEditores>& TodosEditores() {
    static const std::array<TEditor, kQuantidadeEditores> todos{
        TEditor::edEmpresa,          TEditor::edContador,  TEditor::edNFe,
        TEditor::edBoleto,           TEditor::edPisCofins, TEditor::edCfop,
        TEditor::edSituacoesFiscais, TEditor::edCIOT};
    return todos;
}

}  // namespace framework
