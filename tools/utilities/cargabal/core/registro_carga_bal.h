#pragma once

#include "platform/base/erro.h"
#include "tools/utilities/cargabal/core/itens_carga_bal.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <variant>
#include <vector>

namespace tools::cargabal {

// The component's errors: bad input to a run, a value its field cannot hold, a file that
// cannot be saved.
class EFxCargaBal : public platform::base::EErro {
public:
    using EErro::EErro;
};

// How a field writes its value (widths from the layout table):
// Texto: left-aligned, blanks after, the first characters of a longer value.
// Numero: right-aligned with zeros in front (in front of a minus sign too).
// TextoZeros: a text right-aligned with zeros in front, the first characters of a longer one.
// Decimal: the amount times 10^Casas truncated toward zero, then as Numero.
// Codigo: the letters or digits of an enumeration value.
// Fixo: the character `Fixo` repeated over the width.
// Preco: the amount as "000000.00" with the current decimal separator, of any length.
enum class TFormatoCampo { Texto, Numero, TextoZeros, Decimal, Codigo, Fixo, Preco };

using TValorCampo = std::variant<qint64, Currency, QString>;

// What a record is built from: the item, its extra-information code and its place in the
// product list (from 1).
struct TContextoRegistro {
    const TFxCargaBalItem& Item;
    qint32 CodigoInformacao = 0;
    int Sequencia = 0;
};

struct TCampoRegistro {
    int Posicao = 0;
    int Largura = 0;
    TFormatoCampo Formato = TFormatoCampo::Fixo;
    int Casas = 0;
    char Fixo = ' ';
    // The item's property the field writes, named in the error of a value that does not fit.
    const char* Nome = "";
    TValorCampo (*Valor)(const TContextoRegistro&) = nullptr;
};

struct TLeiauteRegistro {
    const char* Nome;
    int Tamanho;  // the record's length; a price field may make it longer
    std::vector<TCampoRegistro> Campos;
};

// Table rows.
TCampoRegistro CampoTexto(int pos, int largura, const char* nome,
                          TValorCampo (*valor)(const TContextoRegistro&));
TCampoRegistro CampoNumero(int pos, int largura, const char* nome,
                           TValorCampo (*valor)(const TContextoRegistro&));
TCampoRegistro CampoTextoZeros(int pos, int largura, const char* nome,
                               TValorCampo (*valor)(const TContextoRegistro&));
TCampoRegistro CampoDecimal(int pos, int largura, int casas, const char* nome,
                            TValorCampo (*valor)(const TContextoRegistro&));
TCampoRegistro CampoCodigo(int pos, int largura, const char* nome,
                           TValorCampo (*valor)(const TContextoRegistro&));
TCampoRegistro CampoFixo(int pos, int largura, char caractere);
TCampoRegistro CampoPreco(int pos, int largura, const char* nome,
                          TValorCampo (*valor)(const TContextoRegistro&));

// The record of the layout for the item. A number (or a scaled amount) that does not fit its
// field, or a scaled amount beyond 32 bits, raises EFxCargaBal naming the product and the
// field: its leading digits would load another product or price. A line break inside a text
// becomes one blank, so that the record stays one line.
QString MontarRegistro(const TLeiauteRegistro& leiaute, const TContextoRegistro& contexto);

// Formats on their own (a value that does not fit: std::nullopt).
std::optional<QString> FormatarNumero(qint64 valor, int largura);
QString FormatarTexto(const QString& valor, int largura);
QString FormatarPreco(Currency valor);
// CR, LF and CR LF each become one blank.
QString SemQuebrasDeLinha(const QString& texto);

// The lines of one file. Adicionar appends; Coletar appends only when no line equal to it,
// ignoring letter case, is there yet.
class TLinhasArquivo {
public:
    void Adicionar(const QString& linha) { linhas_.append(linha); }
    void Coletar(const QString& linha);
    const QStringList& Linhas() const { return linhas_; }
    bool Vazia() const { return linhas_.isEmpty(); }

private:
    QStringList linhas_;
    QSet<QString> chaves_;
};

// The file kinds, in the order their files are saved.
enum class TTipoArquivoCarga {
    Itens,
    Setores,
    InformacaoExtra,
    Nutricional,
    Taras,
    Fornecedores,
    Fracionadores,
    Extra1,
    Extra2,
    Conservacao,
    Teclas,
    Operadores,
    Vinculo1,
    Vinculo2,
};
inline constexpr int kTiposArquivoCarga = 14;

struct TListasCarga {
    TLinhasArquivo Listas[kTiposArquivoCarga];
    TLinhasArquivo& operator[](TTipoArquivoCarga tipo) { return Listas[static_cast<int>(tipo)]; }
};

}  // namespace tools::cargabal
