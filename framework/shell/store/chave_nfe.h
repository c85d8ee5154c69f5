#pragma once

#include "platform/base/erro.h"

#include <QDate>
#include <QString>
#include <stdexcept>

namespace framework {

// A text that does not read as the number asked for (the state code of a key).
class EConvertError : public platform::base::EErro {
public:
    using EErro::EErro;
};

// The check of a hand-typed NF-e access key against the supplier, issue date, series and
// number of the invoice: rebuilds the first 34 digits from those data and lists each part
// that disagrees. The Chave_ half holds the parts of the key typed.
struct TChaveNFe {
    int Cadastro_UF = 0;
    QString Cadastro_CNPJ;
    QString Cadastro_Emissao;  // "YYMM"
    QString Cadastro_Numero;   // 9 digits
    QString Cadastro_Serie;    // 3 digits
    int Chave_UF = 0;
    QString Chave_CNPJ;
    QString Chave_Emissao;
    QString Chave_Numero;
    QString Chave_Serie;
    QString Chave_Modelo;

    // UF, YYMM, the document zero-filled to 14, "55", series, number: 34 characters.
    QString Cadastro_GetChaveNFE() const;
    // Splits the key into the Chave_ half; a state part that is not a number raises
    // EConvertError.
    void ProcessarChave(const QString& AChaveNFe);
    // True when the key agrees with the data; otherwise false with the differences in
    // MsgRetorno. An empty key, a supplier code below 1 and a supplier without a row raise
    // platform::db::DbError. Series 890 to 899 pass without any comparison.
    bool VerificarChave(int AIdFornecedor, const QString& AChaveNFe, const QDate& ADtEmissao,
                        int ASerie, int ANumeroNFe, QString& MsgRetorno);
};

}  // namespace framework
