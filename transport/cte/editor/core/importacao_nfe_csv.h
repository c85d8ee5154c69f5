#pragma once

#include "platform/base/currency.h"
#include "platform/db/memory_table.h"

#include <QString>
#include <functional>

namespace transport {

// What an import of NF-e keys from a CSV file added up: the notes' values and weights of the
// lines taken, and how many keys were offered and how many were new.
struct TTotaisImportacaoNFeCTe {
    platform::base::Currency Valor;
    platform::base::Currency Peso;
    int Chaves = 0;
    int Novas = 0;
};

// Reads the CSV file line by line (never whole): the first line is a header; every other line,
// without its blanks, is split at ";" and gives the note's value (third field), weight
// (eleventh) and NF-e key (seventeenth). A key without the access key's shape is skipped; a
// line with fewer than seventeen fields or an amount that does not convert (Brazilian
// separators, "." read as the decimal comma) stops the import with the format message and its
// line number, the keys taken before it kept. Adicionar receives each key and answers whether
// it was new. A missing file fails with "Erro arquivo nao foi localizado.".
TTotaisImportacaoNFeCTe ImportarChavesNFeCSV(const QString& Arquivo,
                                             const std::function<bool(const QString&)>& Adicionar);

// The same into the NF-e list of a CT-e (ID_CTE, ID_CTE_SERIE, NFE_CHAVE): each new key is a
// posted row; a key already there, or twice in the file, is not added again.
TTotaisImportacaoNFeCTe ImportarChavesNFeCSV(const QString& Arquivo, platform::db::MemoryTable& NFe,
                                             int Numero, int Serie);

// The shape of an access key: 44 characters, positions 7 to 20 (the issuer's CNPJ) digits or
// upper-case letters, the others digits.
bool FormatoChaveAcessoCTe(const QString& Chave);

inline const QString kArquivoNaoLocalizadoCTe = QStringLiteral("Erro arquivo nao foi localizado.");
inline const QString kFormatoCSVCTe = QString::fromUtf8(
    "Erro ao tentar abrir o arquivo, favor verificar se está dentro do padrão .csv");

}  // namespace transport
