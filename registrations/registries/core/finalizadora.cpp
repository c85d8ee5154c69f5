/*
 * Holds the option and kind tables of the payment methods, with the definition, defaults and
 * checks of their registration. The kind table is also the list of accepted values for
 * PrepararFinalizadora, so a kind added there passes the check without further change. The checks
 * return an empty text when the record is accepted.
 */
#include "registrations/registries/core/finalizadora.h"

#include "framework/cadastro/core/identificacao_cadastro.h"

namespace registrations {

using O = TOpcaoFinalizadora;

// Ties each option to its column and caption, in the order of the enum. The order of the enum also
// fixes the bits of TOpcoesFinalizadora, so a new option belongs at the end of both, with the
// 0x1FF mask and the array size widened.
const std::array<TColunaOpcaoFinalizadora, 9>& ColunasOpcoesFinalizadora() {
    static const std::array<TColunaOpcaoFinalizadora, 9> colunas = {{
        {O::ofSolicitarCliente, "FIN_SOLCLIENTE", "Solicitar cliente"},
        {O::ofImprimirCheque, "FIN_IMPCHEQUE", "Imprimir cheque"},
        {O::ofExigirSupervisor, "FIN_SUPERVISOR", "Pedir supervisor"},
        {O::ofAbrirGaveta, "FIN_GAVETA", "Abrir gaveta"},
        {O::ofDarTroco, "FIN_TROCO", "Permitir troco"},
        {O::ofUsarTEF, "FIN_TEF", "Usar TEF"},
        {O::ofIntegrarFinanceiro, "FIN_INTFINANCEIRO", "Integrar financeiro"},
        {O::ofParcelar, "FIN_PARCELADA", "Permitir parcelas"},
        {O::ofLancarCaixa, "FIN_LANCACAIXA", "Lançar no caixa"},
    }};
    return colunas;
}

// The captions are UTF-8 text with accents and need fromUtf8 when shown.
const std::array<std::pair<const char*, const char*>, 8>& TiposFinalizadora() {
    static const std::array<std::pair<const char*, const char*>, 8> tipos = {{
        {"1", "Dinheiro"},
        {"2", "Cheque"},
        {"3", "Cartão"},
        {"4", "Ticket"},
        {"5", "Crediário"},
        {"6", "Convênio"},
        {"7", "Cartão POS"},
        {"8", "PIX Manual"},
    }};
    return tipos;
}

// The comparison is exact, so an unknown or empty kind gives false.
bool TipoIntegraFinanceiro(const QString& Tipo) {
    return Tipo == QLatin1String("2") || Tipo == QLatin1String("3") || Tipo == QLatin1String("5");
}

framework::TDefinicaoCadastro DefinicaoCadastroFinalizadoras() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QStringLiteral("Finalizadoras");
    d.Tabela = QStringLiteral("TBFINALIZADORA");
    d.Chave = QStringLiteral("FIN_IDFINALIZADORA");
    d.Descricao = QStringLiteral("FIN_DESCRICAO");
    d.Gerador = QStringLiteral("GEN_TBFINALIZADORA_ID");
    d.CampoValor = QStringLiteral("FIN_TROCOMAXIMO");
    // FIN_SISTEMA starts as "N", and "S" is the value that marks a protected row.
    d.CampoInicial = QStringLiteral("FIN_SISTEMA");
    d.ValorInicial = QStringLiteral("N");
    d.ValorProtegido = QStringLiteral("S");
    d.BloquearEdicaoProtegida = true;
    d.Regras.Perfil = framework::TPerfilCadastro::pcFinalizadora;
    d.Regras.LimiteDescricao = kLimiteDescricaoFinalizadora;
    return d;
}

TRegistroFinalizadora NovaFinalizadora() {
    TRegistroFinalizadora r;
    r.Finalizadora.Tipo = QStringLiteral("1");
    r.Finalizadora.PagamentoNFCe = 1;
    // These are bits 3, 4, 6 and 8: 8 + 16 + 64 + 256 = 344.
    r.Finalizadora.Opcoes = {O::ofAbrirGaveta, O::ofDarTroco, O::ofIntegrarFinanceiro,
                             O::ofLancarCaixa};
    return r;
}

bool IdentificarFinalizadora(const TRegistroFinalizadora& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverFinalizadora(const TRegistroFinalizadora& Dados) {
    return Dados.Descricao;
}

// Deletion skips the checks. Otherwise the kind is looked up in the table, so "9" counts as not
// selected, and the result goes along as one more required field to be reported with the
// description.
QString PrepararFinalizadora(framework::TAcaoCadastroSimples Acao, const TRegistroFinalizadora&,
                             TRegistroFinalizadora& Dados) {
    if (Acao == framework::TAcaoCadastroSimples::csExcluir)
        return {};
    bool tipo = false;
    for (const auto& [valor, legenda] : TiposFinalizadora())
        tipo = tipo || Dados.Finalizadora.Tipo == QLatin1String(valor);
    framework::TIdentificacaoCadastro id{Dados.Codigo, Dados.Descricao};
    return framework::ValidarIdentificacaoCadastro(
        id, false, kLimiteDescricaoFinalizadora,
        {framework::TCampoObrigatorio::Criar(QString::fromUtf8("Selecione o tipo de finalizadora."),
                                             tipo)});
}

}  // namespace registrations
