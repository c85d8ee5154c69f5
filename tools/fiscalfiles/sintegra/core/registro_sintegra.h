#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace tools::sintegra {

// The field kinds of the SINTEGRA records: a fixed text; alphanumeric (trimmed, cut or
// filled with blanks on the right); numeric (an integer or a text of digits, right-aligned
// with zeros, a longer text cut to its first characters); a value with d decimals (times
// ten to d, truncated towards zero, then numeric); a date (yyyymmdd); a state code as held
// (`Aparar` trims it first; a code of another length, which its check reports, is fitted to
// the field so that the record keeps its positions); blanks; zeros.
enum class TTipoCampoSintegra { Fixo, Alfa, Numerico, Valor, Data, ComoEsta, Brancos, Zeros };

struct TCampoSintegra {
    int Inicio = 0;
    int Largura = 0;
    TTipoCampoSintegra Tipo = TTipoCampoSintegra::Alfa;
    int Decimais = 0;
    bool Aparar = false;
};

// A record: its type and its fields in order.
struct TLeiauteSintegra {
    QString Tipo;
    std::vector<TCampoSintegra> Campos;
};

constexpr int kTamanhoRegistroSintegra = 126;

// The record from one value per field (a value for Brancos and Zeros is ignored). Control
// characters inside a value become blanks; a record that is not 126 characters long raises
// ESintegraException naming its type.
QString MontarRegistroSintegra(const TLeiauteSintegra& leiaute, const QVariantList& valores);
// The fields of a record by the positions of the layout.
QStringList LerRegistroSintegra(const TLeiauteSintegra& leiaute, const QString& registro);

const TLeiauteSintegra& LeiauteRegistro10();
const TLeiauteSintegra& LeiauteRegistro11();
const TLeiauteSintegra& LeiauteRegistro50();
const TLeiauteSintegra& LeiauteRegistro51();
const TLeiauteSintegra& LeiauteRegistro53();
const TLeiauteSintegra& LeiauteRegistro54();
const TLeiauteSintegra& LeiauteRegistro55();
const TLeiauteSintegra& LeiauteRegistro60M();
const TLeiauteSintegra& LeiauteRegistro60A();
const TLeiauteSintegra& LeiauteRegistro60D();
const TLeiauteSintegra& LeiauteRegistro60I();
const TLeiauteSintegra& LeiauteRegistro60R();
const TLeiauteSintegra& LeiauteRegistro61();
const TLeiauteSintegra& LeiauteRegistro61R();
const TLeiauteSintegra& LeiauteRegistro70();
const TLeiauteSintegra& LeiauteRegistro71();
const TLeiauteSintegra& LeiauteRegistro74();
const TLeiauteSintegra& LeiauteRegistro75();
const TLeiauteSintegra& LeiauteRegistro76();
const TLeiauteSintegra& LeiauteRegistro77();
const TLeiauteSintegra& LeiauteRegistro90();

}  // namespace tools::sintegra
