#pragma once

#include "platform/base/currency.h"

#include <QString>
#include <QStringList>

namespace products {

using platform::base::Currency;

// The company's cost policy (TBEMPRESA): tax regime code and percentages (12 for 12 %).
struct TPoliticaCustoProduto {
    QString Regime;
    Currency PIS;
    Currency COFINS;
    Currency Simples;
    Currency CustoFixo;
};

// One cost item: an amount, or (Percentual) a percentage of the purchase value.
struct TItemCustoProduto {
    Currency Valor;
    bool Percentual = false;
};

struct TEntradaFormacaoPreco {
    Currency ValorCompra;
    Currency ValorVenda;
    Currency Margem;
    Currency AliquotaICMS;
    Currency ValorICMSST;
    Currency ValorDIFAL;
    Currency ValorFCP;
    TItemCustoProduto IPI;
    TItemCustoProduto Despesa;
    TItemCustoProduto Frete;
    TItemCustoProduto Encargo;
    TItemCustoProduto Desconto;
    TItemCustoProduto Bonificacao;
};

// Every figure rounded once, to four decimals with ties to even, from the exact result.
struct TResultadoFormacaoPreco {
    Currency PIS;
    Currency COFINS;
    Currency ICMS;
    Currency CustoMaisImpostos;
    Currency CustoTotal;
    Currency PrecoMinimo;
    Currency CustoOperacional;
    Currency SugestaoVenda;
    Currency MargemReal;
};

struct TDadosValidacaoProduto {
    QString Descricao;
    QString ClassificacaoRTC;
    QString CSTPIS;
    QString CSTCOFINS;
    QString SituacaoTributaria;
    QString Unidade;
    QString NCM;
    QString CSTB;
    bool TemDepartamento = false;
    bool TemSecao = false;
    bool TemMarca = false;
    bool TemCSTA = false;
    bool TemCusto = false;
    bool TemPreco = false;
    bool TemISS = false;
    bool TemICMSEntrada = false;
    bool TemICMSSaida = false;
    bool Tributado = false;
    int TipoServico = 0;
    bool UsaNumeroSerie = false;
    bool TemGrade = false;
};

// The price-formation figures of the product tab. The intermediate values are exact
// fractions; a figure too large for them raises std::overflow_error.
void CalcularFormacaoPrecoProduto(const TEntradaFormacaoPreco& Entrada,
                                  const TPoliticaCustoProduto& Politica,
                                  TResultadoFormacaoPreco& Resultado);

// What the product still lacks before it may be saved, in a fixed order; empty: complete.
QStringList PendenciasCadastroProduto(const TDadosValidacaoProduto& Dados);

// Whether a product may be a kit, recipe or split component in that quantity; Mensagem is
// empty when it is accepted.
void ValidarComponenteKit(bool Encontrado, bool PermiteFracao, bool Disponivel, Currency Quantidade,
                          bool ItemDeKit, QString& Mensagem);

namespace mensagens_produto {
inline const QString kSelecioneComponente =
    QStringLiteral("Selecione um produto para a composição.");
inline const QString kComponenteIndisponivel =
    QStringLiteral("Este produto está inativo ou não pode ser vendido como componente do kit.");
inline const QString kNaoFraciona = QStringLiteral("Este produto não pode ser fracionado.");
}  // namespace mensagens_produto

}  // namespace products
