#pragma once

#include "platform/db/memory_table.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace transport {

// The key stored now for the CT-e (another workstation may have sent it since the list was
// read): AUT_CHAVE trimmed, empty for none.
QString ChaveGravadaCTe(int Numero, int Serie);

// Whether the company's emission configuration (the NF-e's, which the CT-e uses) has a row.
bool ConfiguracaoEmissaoCTeExiste();

// Bytes written whole into Caminho (its folder made when missing), or
// platform::db::DbError "Não foi possível gravar o arquivo "<caminho>".".
void GravarArquivoCTe(const QString& Caminho, const QByteArray& Bytes);

// The stored XML of each authorised or cancelled row of the list at Posicoes written into Pasta
// as "<chave>-procCTe.xml", the bytes as stored; a row whose key is not 44 digits raises
// platform::base::ERecusa "O CT-e <número> não possui uma chave de acesso válida.".
void SalvarXMLsListaCTe(const platform::db::MemoryTable& Lista, const QVector<int>& Posicoes,
                        const QString& Pasta);

}  // namespace transport
