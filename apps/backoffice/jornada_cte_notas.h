#pragma once
// The CSV file of paper notes a CT-e journey imports in the editor: one note of the sender
// 46377222000129 with its NF-e key, as the carrier's spreadsheet exports it (test support).

#include <QFile>
#include <QString>

namespace backoffice::teste {

// Writes the file at `caminho`; false when it could not be written.
inline bool EscreverNotasCSVCTe(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(
               "serie;numero;valor;emissao;cnpj;nome;uf;cidade;cfop;volumes;peso;especie;"
               "marca;placa;frete;obs;chave\n"
               "1;1;10000,00;31/12/2026;46377222000129;REMETENTE;SP;SAO PAULO;5102;3;120,5;"
               "CX;M;P;0;O;35261211222333000181550010000000011123456788\n") > 0;
}

}  // namespace backoffice::teste
