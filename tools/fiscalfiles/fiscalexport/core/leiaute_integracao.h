#pragma once

#include "tools/fiscalfiles/fiscalexport/core/origem_dados.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace tools::fiscalexport {

// The field kinds of the accounting-integration file: L literal tag, A text left-aligned,
// Z digits right-aligned with zeros, N whole number, V amount w,d without separator, D date
// DDMMYYYY, R the column exactly as returned, K the group's key.
enum class TTipoCampo { L, A, Z, N, V, D, R, K };

// How a field's value is taken before it is formatted.
enum class TAjusteCampo {
    Nenhum,
    Identificador,  // the whole number through Formato's prefix and "%7.7d" ("RDZ0000012")
    SerieZero,      // the series "0" is blank
    SemPontos,      // every "." removed (the NCM)
};

// One field of a record: its start column and width in the normal file, its kind (with the
// decimals of V), and where its value comes from: a column of the row (with the note
// columns' prefix when ComPrefixo), or the constant when no column is named. R fields of
// width 0 take the column's length.
struct TCampoIntegracao {
    int Inicio = 0;
    int Largura = 0;
    TTipoCampo Tipo = TTipoCampo::A;
    int Decimais = 0;
    QString Coluna;
    QVariant Constante;
    TAjusteCampo Ajuste = TAjusteCampo::Nenhum;
    QString Formato;
    QChar Preenchimento;  // null: blank for A, zero for Z, N and V
    bool ComPrefixo = false;
};

// A record layout: its tag, its fields in order and the prefix of the note columns
// ("NFE_" for entries, "NFS_" for exits; empty elsewhere).
struct TLeiauteIntegracao {
    QString Tag;
    std::vector<TCampoIntegracao> Campos;
    QString Prefixo;
    // The length of a line in the normal file; R fields of width 0 add their own length.
    int Tamanho() const;
};

// A field that cannot be written as the file asks (a key part longer than its field, a line
// of the wrong length).
class EErroCampoIntegracao : public std::runtime_error {
public:
    explicit EErroCampoIntegracao(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}
    QString Mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

// The layouts, by tag. The key layouts (reduction, note) are written inside the K field of
// their records.
const TLeiauteIntegracao& LeiauteChaveReducao();
const TLeiauteIntegracao& LeiauteChaveNota(bool saida);
const TLeiauteIntegracao& LeiauteEMP();
const TLeiauteIntegracao& LeiauteRZM();
const TLeiauteIntegracao& LeiauteRZD();
const TLeiauteIntegracao& LeiauteRZI();
const TLeiauteIntegracao& LeiauteNFM(bool saida);
const TLeiauteIntegracao& LeiauteNFD();
const TLeiauteIntegracao& LeiauteNFI();
const TLeiauteIntegracao& LeiauteCAD();
const TLeiauteIntegracao& LeiautePRD();
const TLeiauteIntegracao& LeiauteCTE();
const TLeiauteIntegracao& LeiauteCTI();
const TLeiauteIntegracao& LeiauteFIM();

// Writes one line of the layout from the row (and the group's key for a K field). Outside
// separator mode the line's length is checked against the layout; a key part longer than
// its field raises EErroCampoIntegracao naming the field. Control characters inside a
// column become blanks, so that a value never splits a line.
QString MontarLinha(const TLeiauteIntegracao& leiaute, const ILinhaDados& linha,
                    const QString& chave = {}, bool separador = false);

// The fields of a line of the normal file, in the layout's order (the key as one field).
QStringList LerCampos(const TLeiauteIntegracao& leiaute, const QString& linha);

}  // namespace tools::fiscalexport
