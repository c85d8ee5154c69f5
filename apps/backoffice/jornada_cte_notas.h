#pragma once
// The CSV file of paper notes a CT-e journey imports in the editor: one note of the sender
// 46377222000129 with its NF-e key, as the carrier's spreadsheet exports it; and an open CT-e
// ready to be sent (test support).

#include <QDateTime>
#include <QFile>
#include <QString>

#include "framework/testing/banco_sessao_teste.h"
#include "transport/cte/tables/store/gravacao_emissao_cte.h"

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

// An open CT-e of the carrier ready to be sent: customer 10 as sender, recipient and taker, a
// weight freight of 900 ending in São Paulo, of the sender's NF-e `chaveNFe`; its number.
inline int CTeAbertoParaEnvio(framework::teste::BancoSessao& banco, const QString& chaveNFe) {
    const int numero = transport::CriarCTe("CHEFE", QDateTime::currentDateTime()).Numero;
    banco.Exec(
        "update TB_CTE set ID_REMETENTE_TIPO = 0, ID_REMETENTE = 10, ID_DESTINATARIO_TIPO = 0, "
        "ID_DESTINATARIO = 10, ID_TOMADOR_TIPO = 0, ID_IBGE_CIDADE_TERMINO_PRESTACA = 3550308, "
        "ID_UF_TERMINO_PRESTACAO = 'SP', VL_TOTAL_PRETACAO_SERVICO = 900, VL_TOTAL_A_RECEBER = "
        "900, VL_BC_ICMS = 900, VL_ALIQUOTA_ICMS = 12, VL_ICMS = 108, VL_CARGA = 5000, "
        "PRODUTO_PREDOMINANTE = 'MOVEIS' where ID_CTE = ?",
        {numero});
    banco.Exec("insert into TB_CTE_COMPONENTES values (?, 1, 'FRETE PESO', 900)", {numero});
    banco.Exec("insert into TB_CTE_CARGA_QUANTIDADES values (?, 1, 2, 'PESO BRUTO', 80)", {numero});
    banco.Exec("insert into TB_CTE_NFE values (?, 1, ?, null)", {numero, chaveNFe});
    return numero;
}

}  // namespace backoffice::teste
