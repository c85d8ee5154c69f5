#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

#include "platform/base/date_time.h"

namespace analytics {

using platform::base::TDateTime;

enum class TApresentacaoAnalise : std::uint8_t { aaTabela = 0, aaBarras = 1, aaDinamica = 2 };
enum class TModoPeriodoAnalise : std::uint8_t {
    mpFixo = 0,
    mpMesAtual = 1,
    mpMesAnterior = 2,
    mpUltimos30Dias = 3,
    mpPerguntar = 4
};
enum class TOperadorFiltroAnalise : std::uint8_t {
    ofIgual = 0,
    ofContem = 1,
    ofMaiorIgual = 2,
    ofMenorIgual = 3
};

// The editor's caption of each member, by ordinal.
QStringList LegendasApresentacaoAnalise();
QStringList LegendasModoPeriodoAnalise();
QStringList LegendasOperadorFiltroAnalise();

// Only the date part counts, both days included; 0 is "not given".
struct TPeriodoAnalise {
    TDateTime Inicio = 0;
    TDateTime Fim = 0;
    bool operator==(const TPeriodoAnalise&) const = default;
};

struct TFiltroAnalise {
    QString Campo;
    TOperadorFiltroAnalise Operador = TOperadorFiltroAnalise::ofIgual;
    QString Valor;
    bool Perguntar = false;  // asked when the analysis opens; Valor is then the proposal
    bool operator==(const TFiltroAnalise&) const = default;
};

struct TFormulaAnalise {
    QString Codigo;  // "F_" and upper-case letters, digits or "_", at most 30 characters
    QString Nome;
    QString Expressao;
    bool Percentual = false;
    bool operator==(const TFormulaAnalise&) const = default;
};

struct TBlocoPainelAnalise {
    qint64 Visao = 0;           // ID of TB_CA_VISAO
    bool SeguePeriodo = false;  // the block runs with the panel's period
    bool operator==(const TBlocoPainelAnalise&) const = default;
};

struct TDefinicaoAnalise {
    qint32 Formato = 0;
    qint32 Catalogo = 0;
    QString Conjunto;
    QStringList Linhas;
    QStringList Colunas;
    QStringList Medidas;
    QVector<TFiltroAnalise> Filtros;
    QVector<TFormulaAnalise> Formulas;
    QVector<TBlocoPainelAnalise> Blocos;
    TApresentacaoAnalise Apresentacao = TApresentacaoAnalise::aaTabela;
    TModoPeriodoAnalise ModoPeriodo = TModoPeriodoAnalise::mpFixo;
    TPeriodoAnalise Periodo;
    QString OrdenarPor;
    bool Decrescente = false;
    qint32 Limite = 0;
    bool operator==(const TDefinicaoAnalise&) const = default;
};

struct TVisaoAnalise {
    qint64 Id = 0;  // 0 while never saved
    qint32 Empresa = 0;
    qint32 Proprietario = 0;
    qint32 Revisao = 0;
    QString Nome;
    QString Descricao;
    QString Pasta;
    bool Arquivada = false;
    TDefinicaoAnalise Definicao;
    bool operator==(const TVisaoAnalise&) const = default;
};

struct TPreferenciaAnalise {
    bool Favorita = false;
    QString Layout;
    bool operator==(const TPreferenciaAnalise&) const = default;
};

// What the session user may do in the centre; Usuario and Empresa are 0 without access.
struct TPermissoesAnalise {
    qint32 Usuario = 0;
    qint32 Empresa = 0;
    bool Criar = false;
    bool Editar = false;
    bool Arquivar = false;
    bool Compartilhar = false;
    bool Exportar = false;
    bool Vendas = false;
    bool Estoque = false;
    bool Clientes = false;
    bool Financeiro = false;
    bool Custos = false;
    bool ConsultarCupom = false;
    bool ConsultarVenda = false;
    bool ConsultarNota = false;
    bool ConsultarProduto = false;
    bool ConsultarReceber = false;
    bool ConsultarPagar = false;
    bool ExportarVendas = false;
    bool ExportarEstoque = false;
    bool ExportarClientes = false;
    bool ExportarFinanceiro = false;
    bool operator==(const TPermissoesAnalise&) const = default;
};

// Conjunto is exactly "PAINEL".
bool EhPainelAnalise(const TDefinicaoAnalise& Definicao);

// The starting definition of a new view or panel of that dataset code.
TDefinicaoAnalise DefinicaoPadraoAnalise(const QString& Conjunto);

// Raises EArgumentoAnalise: "Informe as datas inicial e final." (a date <= 0), "A data final
// deve ser igual ou posterior à inicial." (by whole days), "O período ultrapassa o limite de
// datas permitido." (an end in 9999 or later).
void ValidarPeriodoAnalise(const TPeriodoAnalise& Periodo);

// Validated as above, then the day after the end's day at 00:00 (one day number later, not
// 24 hours of clock time): rows are taken from Inicio inclusive up to this instant exclusive.
TDateTime FimExclusivoPeriodoAnalise(const TPeriodoAnalise& Periodo);

// The period an analysis runs with: stock is always today's position (nothing validated);
// otherwise by ModoPeriodo from the stored dates, the current date or the period the user was
// asked for, validated by ValidarPeriodoAnalise.
TPeriodoAnalise PeriodoEfetivoAnalise(const TDefinicaoAnalise& Definicao,
                                      const TPeriodoAnalise& Perguntado, TDateTime Agora);

// A new version-4 GUID from OpenSSL's random bytes, as "{XXXXXXXX-XXXX-4XXX-YXXX-XXXXXXXXXXXX}"
// with upper-case digits: the identity of one save attempt.
QString NovaOperacaoAnalise();

// Whether the user may read a view of that dataset ("PAINEL": any of the four).
bool VisaoAnalisePermitida(const TPermissoesAnalise& Permissoes, const QString& Conjunto);
// Whether the user may export results of that dataset; never a panel or an unknown code.
bool ExportacaoAnalisePermitida(const TPermissoesAnalise& Permissoes, const QString& Conjunto);

}  // namespace analytics
