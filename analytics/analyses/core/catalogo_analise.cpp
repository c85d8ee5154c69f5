/*
 * Holds the catalogue of datasets and their fields as constant tables and turns them into Qt value
 * types on request. CatalogoAnalise builds the full list, passing each field row through
 * CampoAnalise, which derives the key type and the grouping and filtering flags. ConjuntoAnalise
 * looks a code up in that list, or puts the "PAINEL" pseudo-dataset together from the filterable
 * fields of the others. Nothing is cached, so callers get values of their own, and unknown codes
 * raise EArgumentoAnalise.
 */
#include "analytics/analyses/core/catalogo_analise.h"

#include <QStringList>

#include "analytics/analyses/core/erros_analise.h"

namespace analytics {
namespace {

using T = TTipoCampoAnalise;

// A field as written in the tables. The key type and the grouping and filtering flags are missing
// on purpose of the layout: CampoAnalise derives them, so a row cannot contradict the rules. The
// texts are UTF-8 and have to be read with fromUtf8 because of their accents.
struct LinhaCampo {
    const char* codigo;
    const char* nome;
    const char* descricao;
    T tipo;
    bool medida;
    bool aditiva;
};

// A dataset row borrows its fields from a constant array. The pointer does not carry the length,
// so quantos must be that same array's count; two rows may share one array.
struct LinhaConjunto {
    const char* codigo;
    const char* nome;
    const char* granularidade;
    const char* referencia;
    const char* observacao;
    bool historico;
    bool filtraPeriodo;
    const LinhaCampo* campos;
    int quantos;
};

// "CLIENTES" has exactly these fields too.
const LinhaCampo kVendas[] = {
    {"VENDEDOR", "Vendedor", "Responsável pela venda; ausentes em grupo próprio.", T::tcTexto,
     false, false},
    {"DEPARTAMENTO", "Departamento", "Departamento cadastral atual do produto.", T::tcTexto, false,
     false},
    {"MARCA", "Marca", "Marca cadastral atual do produto.", T::tcTexto, false, false},
    {"PRODUTO", "Produto", "Produto por código; descrição apenas para apresentação.", T::tcTexto,
     false, false},
    {"CLIENTE", "Cliente", "Cliente por código; anônimos em grupo próprio.", T::tcTexto, false,
     false},
    {"MES", "Mês", "Ano e mês da emissão comercial.", T::tcTexto, false, false},
    {"DIA", "Dia", "Data da emissão comercial.", T::tcData, false, false},
    {"ORIGEM", "Origem", "Retaguarda, cupom ou nota comercial independente.", T::tcTexto, false,
     false},
    {"VALOR", "Valor vendido", "Soma dos itens válidos do recorte.", T::tcMoeda, true, true},
    {"QUANTIDADE", "Quantidade", "Não somar produtos com unidades incompatíveis.", T::tcDecimal,
     true, true},
    {"OPERACOES", "Operações", "Chaves distintas por origem, série e documento.", T::tcInteiro,
     true, false},
    {"TICKET", "Ticket médio", "Valor vendido dividido pelas operações distintas.", T::tcMoeda,
     true, false},
    {"DESCONTO", "Desconto registrado", "Desconto registrado nos itens, sem reaplicação.",
     T::tcMoeda, true, true},
    {"PARTICIPACAO", "Participação", "Valor da linha sobre o total filtrado antes do ranking.",
     T::tcPercentual, true, false},
};

// PRODUTO, DEPARTAMENTO and MARCA repeat codes of the sales fields with other descriptions. Codes
// are unique only within a dataset, so a field has to be looked up together with its dataset.
const LinhaCampo kEstoque[] = {
    {"PRODUTO", "Produto", "Produto cadastrado.", T::tcTexto, false, false},
    {"DEPARTAMENTO", "Departamento", "Departamento atual.", T::tcTexto, false, false},
    {"MARCA", "Marca", "Marca atual.", T::tcTexto, false, false},
    {"UNIDADE", "Unidade", "Unidade cadastral do produto.", T::tcTexto, false, false},
    {"QUANTIDADE", "Estoque atual", "Entradas menos saídas.", T::tcDecimal, true, true},
    {"VALOR", "Valor a custo atual", "Estoque multiplicado pelo custo cadastral atual.", T::tcMoeda,
     true, true},
    {"PRODUTOS", "Produtos", "Quantidade de produtos distintos.", T::tcInteiro, true, false},
};

// PESSOA is shown as text and also compared as text, since its code is not among those of
// ChaveInteira.
const LinhaCampo kFinanceiro[] = {
    {"TIPO", "A receber / a pagar", "Origem do título.", T::tcTexto, false, false},
    {"PESSOA", "Pessoa", "Pessoa identificada pela chave e tipo de origem.", T::tcTexto, false,
     false},
    {"FAIXA", "Faixa de atraso", "Dias de atraso na data atual.", T::tcTexto, false, false},
    {"VENCIMENTO", "Vencimento", "Data de vencimento do título.", T::tcData, false, false},
    {"VALOR", "Principal em aberto", "Saldo principal segundo a regra operacional.", T::tcMoeda,
     true, true},
    {"TITULOS", "Títulos", "Quantidade de títulos distintos.", T::tcInteiro, true, false},
};

// Deduces the length from the array type, so adding a field row needs no count to be updated; a
// plain pointer would not compile.
template <std::size_t N>
constexpr int Quantos(const LinhaCampo (&)[N]) {
    return static_cast<int>(N);
}

// The order counts twice: it is the order of the list callers receive, and it decides whose
// version of a repeated field "PAINEL" keeps.
const LinhaConjunto kConjuntos[] = {
    {"VENDAS", "Vendas comerciais",
     "Item comercial válido, com documentos vinculados sem duplicação.",
     "Emissão comercial no período selecionado.",
     "Devoluções separadas. Departamento e marca são cadastrais atuais. Operações são "
     "documentos distintos no recorte.",
     true, true, kVendas, Quantos(kVendas)},
    {"ESTOQUE", "Estoque atual", "Produto cadastrado.",
     "Posição atual; não reconstrói estoque passado.",
     "Estoque negativo é preservado. Custo é cadastral atual. Quantidades exigem unidade "
     "compatível.",
     false, false, kEstoque, Quantos(kEstoque)},
    {"CLIENTES", "Compras por cliente", "Item comercial de compra identificada.",
     "Compras identificadas por emissão comercial no período selecionado.",
     "Vendas anônimas excluídas. Cadastros duplicados não são consolidados por nome.", true, true,
     kVendas, Quantos(kVendas)},
    {"FINANCEIRO", "Títulos em aberto", "Título e sua origem financeira.",
     "Saldo atual; período filtra vencimento e não representa posição histórica.",
     "Principal em aberto, sem disponibilidade futura de caixa presumida.", false, true,
     kFinanceiro, Quantos(kFinanceiro)},
};

// The codes whose fields are shown by name but compared by an integer key. The match is exact, and
// a new field of this kind must be added here or its filter key keeps the display type.
bool ChaveInteira(const QString& codigo) {
    static const QStringList chaves = {QStringLiteral("VENDEDOR"), QStringLiteral("CLIENTE"),
                                       QStringLiteral("PRODUTO"), QStringLiteral("DEPARTAMENTO"),
                                       QStringLiteral("MARCA")};
    return chaves.contains(codigo);
}

}  // namespace

TCampoAnalise CampoAnalise(const QString& Codigo, const QString& Nome, const QString& Descricao,
                           TTipoCampoAnalise Tipo, bool Medida, bool Aditiva) {
    TCampoAnalise c;
    c.Codigo = Codigo;
    c.Nome = Nome;
    c.Descricao = Descricao;
    c.Tipo = Tipo;
    // MARCA is declared tcTexto and gets the key type tcInteiro, while DIA stays tcData for both.
    // The code alone decides, whatever dataset the field belongs to.
    c.TipoChave = ChaveInteira(Codigo) ? TTipoCampoAnalise::tcInteiro : Tipo;
    // A field is either something to group and filter by or a measure, never both.
    c.Agrupavel = !Medida;
    c.Filtravel = !Medida;
    c.Medida = Medida;
    c.Aditiva = Aditiva;
    return c;
}

QVector<TConjuntoAnalise> CatalogoAnalise() {
    QVector<TConjuntoAnalise> lista;
    for (const auto& l : kConjuntos) {
        TConjuntoAnalise c;
        c.Codigo = QString::fromUtf8(l.codigo);
        c.Nome = QString::fromUtf8(l.nome);
        c.Granularidade = QString::fromUtf8(l.granularidade);
        c.Referencia = QString::fromUtf8(l.referencia);
        c.Observacao = QString::fromUtf8(l.observacao);
        c.Historico = l.historico;
        c.FiltraPeriodo = l.filtraPeriodo;
        for (int i = 0; i < l.quantos; ++i) {
            const LinhaCampo& f = l.campos[i];
            c.Campos << CampoAnalise(QString::fromUtf8(f.codigo), QString::fromUtf8(f.nome),
                                     QString::fromUtf8(f.descricao), f.tipo, f.medida, f.aditiva);
        }
        lista << c;
    }
    return lista;
}

// Compares case-sensitively, so "produto" does not find "PRODUTO". This is the check to use where
// a missing field is acceptable; CampoDoConjunto throws instead.
bool ConjuntoPossuiCampo(const TConjuntoAnalise& Conjunto, const QString& Codigo) {
    for (const auto& c : Conjunto.Campos) {
        if (c.Codigo == Codigo) {
            return true;
        }
    }
    return false;
}

// Returns a copy, which stays valid after the dataset is gone.
TCampoAnalise CampoDoConjunto(const TConjuntoAnalise& Conjunto, const QString& Codigo) {
    for (const auto& c : Conjunto.Campos) {
        if (c.Codigo == Codigo) {
            return c;
        }
    }
    // Both values go into one arg call, which replaces the two markers in a single pass; a "%2"
    // inside a dataset code would not be taken for a marker.
    throw EArgumentoAnalise(
        QString::fromUtf8("Campo desconhecido no conjunto %1: %2.").arg(Conjunto.Codigo, Codigo));
}

// Searches the real datasets first and treats "PAINEL" as a special case afterwards, as it is not
// in the catalogue.
TConjuntoAnalise ConjuntoAnalise(const QString& Codigo) {
    const QVector<TConjuntoAnalise> catalogo = CatalogoAnalise();
    for (const auto& c : catalogo) {
        if (c.Codigo == Codigo) {
            return c;
        }
    }
    if (Codigo != QLatin1String("PAINEL")) {
        throw EArgumentoAnalise(QStringLiteral("Conjunto desconhecido: %1.").arg(Codigo));
    }
    // Granularidade and Observacao stay empty, since a panel has no single row level of its own.
    TConjuntoAnalise p;
    p.Codigo = QStringLiteral("PAINEL");
    p.Nome = QString::fromUtf8("Painel de visões");
    p.Referencia = QString::fromUtf8(
        "Filtros globais restringem os blocos com campos compatíveis; os demais são "
        "identificados em cada bloco.");
    p.Historico = false;
    p.FiltraPeriodo = true;
    for (const auto& c : catalogo) {
        for (const auto& f : c.Campos) {
            // Keeps the first field of each code: eight come from sales, UNIDADE from stock, none
            // from "CLIENTES", whose fields repeat those of sales, and four from the open titles,
            // thirteen in all. Measures are not filterable and so never enter.
            if (f.Filtravel && !ConjuntoPossuiCampo(p, f.Codigo)) {
                p.Campos << f;
            }
        }
    }
    return p;
}

// Keeps the order of the fields, and gives an empty list for "PAINEL".
QStringList MedidasDoConjunto(const TConjuntoAnalise& Conjunto) {
    QStringList codigos;
    for (const auto& c : Conjunto.Campos) {
        if (c.Medida) {
            codigos << c.Codigo;
        }
    }
    return codigos;
}

}  // namespace analytics
