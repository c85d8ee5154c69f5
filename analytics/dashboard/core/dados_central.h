#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QVector>

namespace analytics {

using platform::base::Currency;

enum class TSecaoCentral { scVisaoGeral, scVendas, scProdutos, scClientes, scFinanceiro };
using TSecoesCentral = QSet<TSecaoCentral>;

enum class TFormatoMedidaCentral { fmMoeda, fmInteiro, fmDecimal, fmPercentual, fmData, fmTexto };
enum class TRankingProdutoCentral { rpValor, rpQuantidade };
enum class TModalidadeCentral { mcVendas, mcDevolucoes, mcCancelamentos };
enum class TCampoFiltroCentral {
    cfVendedor,
    cfDepartamento,
    cfMarca,
    cfGrupoCliente,
    cfOrigem,
    cfRecorte
};

// Only the dates count.
struct TPeriodoCentral {
    QDate Inicio;
    QDate Fim;
};

// The complete description of one read of the dashboard.
struct TFiltroCentral {
    TPeriodoCentral Periodo;
    bool Comparar = false;
    int Vendedor = -1;      // -1 all; -2 sales without seller
    int Departamento = -1;  // -1 all; -2 products without department
    int Marca = -1;         // negative: all
    int GrupoCliente = -1;  // negative: all
    int Produto = -1;       // negative: all
    int Cliente = -1;       // negative: all
    QDate Dia;              // one day inside the period; invalid: none
    qint64 Documento = 0;   // 0: none
    int Serie = 0;
    QString Origem;   // "CP", "VD", "NF", "DV", "ND"; empty: all
    QString Recorte;  // the section's named cut; empty: none
    int Deslocamento = 0;
    int DiasInatividade = 0;  // 0, 30, 60 or 90 (0 means 60)
    TRankingProdutoCentral RankingProduto = TRankingProdutoCentral::rpValor;
    TModalidadeCentral Modalidade = TModalidadeCentral::mcVendas;
    bool SomenteResumo = false;
    bool DetalheCompleto = false;
};

struct TIndicadorCentral {
    QString Titulo;
    Currency Valor;
    TFormatoMedidaCentral Formato = TFormatoMedidaCentral::fmMoeda;
    QString Observacao;
    bool VariacaoDisponivel = false;
    Currency Variacao;
};

struct TPontoCentral {
    QString Chave;  // a code, or a date as "yyyy-mm-dd"
    QString Rotulo;
    Currency Valor;
    Currency Anterior;
};

struct TGraficoCentral {
    QString Titulo;
    QString Serie;
    QString SerieComparada;
    TFormatoMedidaCentral Formato = TFormatoMedidaCentral::fmMoeda;
    bool Comparar = false;
    bool Horizontal = false;
    QVector<TPontoCentral> Pontos;
};

struct TColunaCentral {
    QString Titulo;
    TFormatoMedidaCentral Formato = TFormatoMedidaCentral::fmTexto;
};

// A cell keeps only what its format needs: the text of a text column, else the number (a
// date as its day number with the time as fraction).
struct TCelulaCentral {
    QString Texto;
    Currency Numero;
    bool Nulo = false;
};

struct TLinhaCentral {
    QString Chave;
    QVector<TCelulaCentral> Celulas;
};

struct TDetalheCentral {
    QString Titulo;
    QVector<TColunaCentral> Colunas;
    QVector<TLinhaCentral> Linhas;
    int TotalLinhas = 0;
    bool TemTotal = false;
    Currency TotalValor;
};

struct TOpcaoCentral {
    QString Codigo;
    QString Descricao;
};

struct TSeletorCentral {
    QString Titulo;
    TCampoFiltroCentral Campo = TCampoFiltroCentral::cfVendedor;
    QVector<TOpcaoCentral> Opcoes;  // the first is always "Todos"
};

struct TAlertaCentral {
    QString Titulo;
    QString Recorte;
    int Quantidade = 0;
    TSecaoCentral Secao = TSecaoCentral::scProdutos;
};

struct TResumoMovimentoCentral {
    TModalidadeCentral Modalidade = TModalidadeCentral::mcVendas;
    Currency Valor;
    int Documentos = 0;
};

// The result of one read.
struct TPaginaCentral {
    QString Empresa;
    TSecaoCentral Secao = TSecaoCentral::scVisaoGeral;
    TPeriodoCentral Periodo;
    QDate Referencia;
    QDateTime AtualizadoEm;
    TIndicadorCentral Indicadores[4];
    TGraficoCentral Principal;
    TGraficoCentral Complementar;
    TDetalheCentral Detalhe;
    QString Contexto;
    QVector<TSeletorCentral> Seletores;
    QVector<TAlertaCentral> Alertas;
    QVector<TResumoMovimentoCentral> ResumosMovimentos;
};

struct TPermissoesCentral {
    TSecoesCentral Consultar;
    TSecoesCentral Exportar;
    bool ConsultarDevolucoes = false;
    bool ExportarDevolucoes = false;
    bool ConsultarCancelamentos = false;
    bool ExportarCancelamentos = false;
};

}  // namespace analytics
