#pragma once

#include <QDateTime>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace framework {

enum class TModoBusca { bmInteiroExato, bmContem, bmTextoExato, bmElementoExato };
enum class TSituacaoFiltro { sfTodos, sfSim, sfNao };
QString TextoSituacaoFiltro(TSituacaoFiltro s);  // "", "S", "N"

// Options of a drop-down filter for the value of the field it depends on (0: none).
using TFonteOpcoesFiltro = std::function<QVector<QPair<int, QString>>(int ValorPai)>;
// (key, caption).
using TOpcaoFixaFiltro = QPair<QString, QString>;

// A searchable field of a list.
struct TCampoBusca {
    QString Nome;
    QString Rotulo;
    TModoBusca Modo = TModoBusca::bmContem;
    QString Formato;  // numeric display format made of "0" (e.g. "0000")
    bool BuscaRapida = false;
    TFonteOpcoesFiltro Opcoes;
    QVector<TOpcaoFixaFiltro> OpcoesFixas;
    bool TextoDireto = false;
    QString Dependencia;
    bool Situacao = false;
    QString ValorInicial;

    static TCampoBusca Criar(const QString& Nome, const QString& Rotulo, TModoBusca Modo,
                             const QString& Formato, bool BuscaRapida);
    static TCampoBusca Seletor(const QString& Nome, const QString& Rotulo,
                               TFonteOpcoesFiltro Opcoes, const QString& Dependencia);
    static TCampoBusca SimNao(const QString& Nome, const QString& Rotulo, TSituacaoFiltro Inicial);
    static TCampoBusca Escolha(const QString& Nome, const QString& Rotulo,
                               const QVector<TOpcaoFixaFiltro>& Opcoes, const QString& Inicial,
                               bool BuscaRapida);
    TCampoBusca EmDestaque() const;
    bool FiltroDireto() const;
    QString Condicao() const;  // "Contém" or "Igual a"
    bool ValorValido(const QString& Valor) const;
    // Whether a field value (null never matches) matches the value; Rapida: the free text.
    bool Corresponde(const QVariant& Campo, const QString& Valor, bool Rapida) const;
};

// An integer written with a format of zeros ("0000": at least four digits).
QString FormatarInteiro(qint64 valor, const QString& formato);

// The applied values and free text of a list's search, and the row test.
class TBuscaDataset {
public:
    explicit TBuscaDataset(const QVector<TCampoBusca>& Campos);

    int Count() const { return int(FCampos.size()); }
    TCampoBusca Campo(int Indice) const { return FCampos.at(Indice); }
    QStringList CopiarValores() const { return FValores; }
    QString Texto() const { return FTexto; }
    void DefinirTexto(const QString& Texto) { FTexto = Texto.trimmed(); }

    // False with the index of the first invalid non-blank value; Total counts the valid ones.
    bool ValidarValores(const QStringList& Valores, int& Invalido, int& Total) const;
    void ConfirmarValores(const QStringList& Valores);
    // Every applied value must match (AND); the free text must match one quick-search field
    // (OR). ValorDoCampo gives the row's value of a field by name.
    bool Aceita(const std::function<QVariant(const QString&)>& ValorDoCampo) const;

private:
    QVector<TCampoBusca> FCampos;
    QStringList FValores;
    QString FTexto;
};

// A date period on one field; both dates 0/invalid means none.
class TPeriodoBusca {
public:
    // Whole days; exactly one date, or the start after the end, raises std::invalid_argument
    // "Informe as duas datas em ordem crescente."; with no field name both are cleared.
    void Aplicar(const QDate& Inicio, const QDate& Fim, const QString& CampoNome);
    bool Aplicado() const { return FInicio.isValid() && FFim.isValid(); }
    QDate Inicio() const { return FInicio; }
    QDate Fim() const { return FFim; }
    QString Campo() const { return FCampo; }
    // True without a period; false for a null date; the end day counts whole.
    bool RegistroNoPeriodo(const QVariant& Data) const;

private:
    QDate FInicio;
    QDate FFim;
    QString FCampo;
};

// "Filtros", or "Filtros (%d)" with one more when a complete period is applied.
QString TextoBotaoFiltros(int Valores, bool PeriodoAplicado);

// The applied values and free text as a condition for a query that reloads the list: every
// value is a bound parameter (:F1, :F2 ...), field names must be plain identifiers.
struct TFiltroConsulta {
    QString Condicao;  // empty: no condition
    QStringList Parametros;
    QVariantList Valores;
};
TFiltroConsulta ComporFiltroConsulta(const QVector<TCampoBusca>& Campos, const QStringList& Valores,
                                     const QString& Texto);

}  // namespace framework
