#pragma once

#include "framework/cadastro/core/busca_cadastro.h"
#include "framework/cadastro/core/configuracao_gravacao.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

namespace tax {

using TTextoOpcional = framework::TValorOpcionalCadastro<QString>;
using TInteiroOpcional = framework::TValorOpcionalCadastro<int>;

TTextoOpcional ValorOpcionalTexto(const QString& Valor);
TInteiroOpcional ValorOpcionalInteiro(int Valor);
bool ValorOpcionalTextoIgual(const TTextoOpcional& A, const TTextoOpcional& B);
bool ValorOpcionalInteiroIgual(const TInteiroOpcional& A, const TInteiroOpcional& B);

// One row of TBCFOP; an absent value is a NULL column. The order of the members is the order
// of ColunasCFOP.
struct TDadosCFOP {
    TInteiroOpcional Codigo;
    TTextoOpcional Resumo;
    TTextoOpcional Descricao;
    TTextoOpcional Tipo;
    TTextoOpcional Operacao;
    TTextoOpcional Estoque;
    TTextoOpcional IPI;
    TInteiroOpcional Conta;
    TTextoOpcional Contribuicoes;
    TTextoOpcional Fiscal;
    TInteiroOpcional SaidaFora;
    TInteiroOpcional SaidaExterior;
    TInteiroOpcional EntradaDentro;
    TInteiroOpcional EntradaFora;
    TInteiroOpcional EntradaExterior;
    TInteiroOpcional DevDentro;
    TInteiroOpcional DevFora;
    TInteiroOpcional DevExterior;
    TTextoOpcional Comissao;
    TTextoOpcional Venda;
};

enum class TTipoCampoCFOP { tcInteiro, tcMemo, tcTexto };

// A column of TBCFOP and the member of TDadosCFOP that holds it (one of the two pointers).
struct TColunaCFOP {
    const char* Nome;
    TInteiroOpcional TDadosCFOP::*Inteiro;
    TTextoOpcional TDadosCFOP::*Texto;
};

inline constexpr int kTotalColunasCFOP = 20;
inline constexpr int kLimiteResumoCFOP = 30;
inline constexpr int kLimiteDescricaoCFOP = 300;
const std::array<TColunaCFOP, kTotalColunasCFOP>& ColunasCFOP();
TTipoCampoCFOP TipoCampoCFOP(int Indice);
// The size of a text column (1 or 30); 0 for integers and the description.
int TamanhoCampoCFOP(int Indice);

// The value of a column as a variant (null when absent) and back (null or empty: absent).
QVariant ValorCampoCFOP(const TDadosCFOP& Dados, int Indice);
void DefinirCampoCFOP(TDadosCFOP& Dados, int Indice, const QVariant& Valor);

// All absent except the flags and the type and scope of a new CFOP.
TDadosCFOP NovoCFOP();
// Empty when valid; else the required-fields text, the code range or the short description.
QString ValidarCFOP(const TDadosCFOP& Dados);
// The captions of the missing required fields ("Código", "Descrição completa").
QStringList PendenciasCFOP(const TDadosCFOP& Dados);
bool CFOPIguais(const TDadosCFOP& A, const TDadosCFOP& B);
// The list's search fields: code (shown 5.102), short and full description.
QVector<framework::TCampoBusca> CamposBuscaCFOP();

// The list's texts of the type ("Entrada", "Saída") and scope ("Dentro do Estado", ...);
// other values as stored.
QString ExibirTipo(const QString& Tipo);
QString ExibirOperacao(const QString& Operacao);
// 5102 as "5.102".
QString ExibirCodigoCFOP(int Codigo);

namespace mensagens_cfop {
inline const QString kFaixaCodigo = QString::fromUtf8("Informe um código entre 1.101 e 9.999.");
inline const QString kResumoLongo =
    QString::fromUtf8("A descrição resumida deve ter até 30 caracteres.");
}  // namespace mensagens_cfop

}  // namespace tax
