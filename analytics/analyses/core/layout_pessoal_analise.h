#pragma once

#include <QString>
#include <QVector>
#include <cstdint>

#include "analytics/analyses/core/definicao_analise.h"
#include "analytics/analyses/core/visoes_analise.h"

namespace analytics {

enum class TAreaLayoutAnalise : std::uint8_t {
    alFiltro = 0,
    alLinha = 1,
    alColuna = 2,
    alMedida = 3
};
enum class TOrdenacaoLayoutAnalise : std::uint8_t {
    olNenhuma = 0,
    olCrescente = 1,
    olDecrescente = 2
};

// One column of the table view; widths in pixels at 96 dots per inch.
struct TColunaLayoutAnalise {
    QString Codigo;
    qint32 Ordem = 0;
    qint32 Largura = 0;
    qint32 Prioridade = 0;
    bool Visivel = true;
    TOrdenacaoLayoutAnalise Ordenacao = TOrdenacaoLayoutAnalise::olNenhuma;
    bool operator==(const TColunaLayoutAnalise&) const = default;
};

// One field of the pivot table.
struct TEixoLayoutAnalise {
    QString Codigo;
    TAreaLayoutAnalise Area = TAreaLayoutAnalise::alFiltro;
    qint32 Ordem = 0;
    qint32 Largura = 0;
    bool Visivel = true;
    bool operator==(const TEixoLayoutAnalise&) const = default;
};

// One user's arrangement of the exploration window for one view.
struct TLayoutPessoalAnalise {
    QString Conjunto;
    QString MedidaGrafico;
    TApresentacaoAnalise Apresentacao = TApresentacaoAnalise::aaTabela;
    QVector<TColunaLayoutAnalise> Colunas;
    QVector<TEixoLayoutAnalise> Eixos;
    bool operator==(const TLayoutPessoalAnalise&) const = default;
};

// Raises EArgumentoAnalise on the first rule broken (dataset, limits, codes, ranges, repeats).
void ValidarLayoutPessoal(const TLayoutPessoalAnalise& Layout);
// Validates, then the compact ASCII JSON text.
QString EscreverLayoutPessoal(const TLayoutPessoalAnalise& Layout);
// Reads and validates a stored text; EArgumentoAnalise with the message of the first problem.
TLayoutPessoalAnalise LerLayoutPessoal(const QString& Texto);

// A width on a screen of Dpi dots per inch stored at 96, kept within 40..1200, and back.
qint32 LarguraPara96(int Pixels, int Dpi);
int LarguraDe96(qint32 Largura, int Dpi);

// The arrangement a window opens with: the user's stored one for a saved view that is no
// panel; one of another dataset or one that cannot be read is dropped and Nota says why.
TLayoutPessoalAnalise CarregarLayoutPessoal(IAcessoVisoesAnalise* Repositorio,
                                            const TVisaoAnalise& Visao, QString& Nota);

// "Salvar layout pessoal": the captured arrangement written into the user's preference of the
// view (its favourite mark kept); the status text. Failures pass on (the window warns).
QString SalvarLayoutPessoal(IAcessoVisoesAnalise& Repositorio, qint64 Visao,
                            const TLayoutPessoalAnalise& Capturado);
// "Restaurar layout padrão": the preference's layout emptied; the status text.
QString RestaurarLayoutPessoal(IAcessoVisoesAnalise& Repositorio, qint64 Visao);

}  // namespace analytics
