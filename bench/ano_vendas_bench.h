/*
 * Fills a new database with a fixed, repeatable load for the sales benchmarks. Products,
 * customers, sellers and the CFOP go in first, because the later rows refer to their numbers;
 * coupons, sales, notes and open titles follow between one StartTransaction and one Commit. Values
 * are derived from the row counter with mod, not drawn at random, so two loads give the same sales
 * and timings can be compared. Only the due dates of the open titles depend on the day of the
 * load.
 */
#pragma once

// The year of sales that the sales benchmarks read (embedded engine): 1,000,000 coupon items
// (200,000 coupons of five items over 2025), 20,000 finished sales (a tenth billed through a
// note that refers to their coupon), 5,000 outgoing notes, 5,000 products, 2,000 customers,
// 20 sellers and 10,000 open titles.
#include "bench/medicao_banco.h"
#include "platform/db/connection.h"

namespace bench {

// Call it once on an empty database: apart from the CFOP, rows are plain inserts with fixed
// numbers, which a second call would repeat. It starts and commits its own transaction on c.
inline void CarregarAnoVendas(platform::db::Connection& c) {
    // Sellers are numbered 1001 to 1020, the range that 1001 + mod(:I, 20) yields further down.
    // CFOP 9991 is marked as a sale and used by every note item, and it is updated if it already
    // exists.
    bench::Executar(
        c,
        "execute block as\r\n"
        "declare variable I integer = 1;\r\n"
        "begin\r\n"
        "  while (I <= 5000) do begin\r\n"
        "    insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_QTENTRADAS, "
        "PROD_ESTMINIMO, PROD_VLRCOMPRA, PROD_DTCADASTRO) values (:I, 'PRODUTO ' || :I, mod(:I, "
        "50), mod(:I, 7), 1.5, timestamp '2024-01-01 00:00');\r\n"
        "    I = I + 1;\r\n"
        "  end\r\n"
        "  I = 1;\r\n"
        "  while (I <= 2000) do begin\r\n"
        "    insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (:I, 'CLIENTE ' || "
        ":I);\r\n"
        "    I = I + 1;\r\n"
        "  end\r\n"
        "  I = 1;\r\n"
        "  while (I <= 20) do begin\r\n"
        "    insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO, USU_ATIVO) "
        "values (1000 + :I, 'VEND' || :I, 'VENDEDOR ' || :I, 'U', 'S');\r\n"
        "    I = I + 1;\r\n"
        "  end\r\n"
        "  update or insert into TBCFOP (CFOP_IDCFOP, CFOP_DESCRICAO, CFOP_CONSIDERA_VENDA) "
        "values (9991, 'VENDA', 'S') matching (CFOP_IDCFOP);\r\n"
        "end");
    c.StartTransaction();
    // Coupons in blocks of 2,000: one huge statement would keep an undo log of every row.
    for (int bloco = 0; bloco < 100; ++bloco) {
        // Both bounds are inclusive: block 0 writes coupons 1 to 2000 and block 99 writes 198001
        // to 200000. 525600 is the number of minutes in 365 days, so the remainder keeps dates
        // inside 2025; coupon 200000 gives 1400000 and wraps to 348800. Every third coupon has no
        // customer, and every 97th is cancelled.
        c.ExecSQL(
            "execute block (DE integer = ?, ATE integer = ?) as\r\n"
            "declare variable I integer;\r\n"
            "declare variable J integer;\r\n"
            "begin\r\n"
            "  I = DE;\r\n"
            "  while (I <= ATE) do begin\r\n"
            "    insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, DFE_CHAVE, "
            "CUF_CANCELADO, CUF_DTEMISSAO, CUF_IDCLIENTE, CUF_IDVENDEDOR) values (:I, 1, :I, 'K' "
            "|| :I, iif(mod(:I, 97) = 0, 'S', 'N'), dateadd(mod(:I * 7, 525600) minute to "
            "timestamp '2025-01-01 00:00'), iif(mod(:I, 3) = 0, null, 1 + mod(:I, 2000)), 1001 + "
            "mod(:I, 20));\r\n"
            "    J = 1;\r\n"
            "    while (J <= 5) do begin\r\n"
            "      insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRTOTAL, CFI_VLRDESCONTO, CFI_CANCELADO) values (:I, :J, 1 + "
            "mod(:I * 7 + :J * 13, 5000), 1 + mod(:I, 3), 1.25 * (1 + mod(:I + :J, 97)), "
            "iif(mod(:I + :J, 11) = 0, 0.5, 0), iif(mod(:I + :J, 53) = 0, 'S', 'N'));\r\n"
            "      J = J + 1;\r\n"
            "    end\r\n"
            "    I = I + 1;\r\n"
            "  end\r\n"
            "end",
            {bloco * 2000 + 1, bloco * 2000 + 2000});
    }
    // Needs the coupons loaded: the note of sale 10 refers to key K11, that of sale 20000 to
    // K20001. A billed sale is a multiple of 10 and so also of 5, which leaves its seller null.
    // Sale dates never wrap, since 20000 * 13 is 260000 minutes, and end on 30 June. Independent
    // notes start at 100001, clear of the numbers taken from sales. Receivables fall due from 60
    // days before the load to 59 after it, payables from 30 before to 59 after.
    bench::Executar(
        c,
        "execute block as\r\n"
        "declare variable I integer = 1;\r\n"
        "begin\r\n"
        "  while (I <= 20000) do begin\r\n"
        "    insert into TBVENDA (VEN_IDVENDA, VEN_DATA, VEN_SITUACAO, VEN_IDCLIENTE, "
        "VEN_IDUSUARIO) values (:I, dateadd(mod(:I * 13, 525600) minute to timestamp "
        "'2025-01-01 00:00'), 'F', 1 + mod(:I, 2000), iif(mod(:I, 5) = 0, null, 1001 + mod(:I, "
        "20)));\r\n"
        "    insert into TBVENDAITEM (VENI_IDVENDA, VENI_ITEM, VENI_IDPRODUTO, VENI_QUANTIDADE, "
        "VENI_VLRTOTAL, VENI_VLRDESCONTO, VENI_CANCELADO) values (:I, 1, 1 + mod(:I, 5000), 1, "
        "9.9, 0, 'N');\r\n"
        "    if (mod(:I, 10) = 0) then\r\n"
        "    begin\r\n"
        "      insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_TIPO, NFS_SITUACAO, "
        "NFS_FINALIDADE, NFS_DTEMISSAO, NFS_MODULO_ORIGEM, NFS_IDORIGEM) values (:I, 1, 'S', "
        "'E', 'N', dateadd(mod(:I * 13, 525600) minute to timestamp '2025-01-01 00:00'), "
        "'VENDA', :I);\r\n"
        "      insert into TBNFSAIDA_NFEREFERENCIADA (SERIE, ID_NFSAIDA, CHAVE) values (1, :I, "
        "'K' || (:I + 1));\r\n"
        "      insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_IDCFOP) values (:I, 1, 1, 1 + "
        "mod(:I, 5000), 1, 9.9, 9991);\r\n"
        "    end\r\n"
        "    I = I + 1;\r\n"
        "  end\r\n"
        // 3,000 independent notes beside the 2,000 made from sales.
        "  I = 1;\r\n"
        "  while (I <= 3000) do begin\r\n"
        "    insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_TIPO, NFS_SITUACAO, "
        "NFS_FINALIDADE, NFS_DTEMISSAO, NFS_IDCLIENTE) values (100000 + :I, 1, 'S', 'E', 'N', "
        "dateadd(mod(:I * 173, 525600) minute to timestamp '2025-01-01 00:00'), 1 + mod(:I, "
        "2000));\r\n"
        "    insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_VLRTOTAL, NFSI_IDCFOP) values (100000 + :I, 1, 1, "
        "1 + mod(:I, 5000), 2, 120, 9991);\r\n"
        "    I = I + 1;\r\n"
        "  end\r\n"
        // 10,000 open titles around today.
        "  I = 1;\r\n"
        "  while (I <= 5000) do begin\r\n"
        "    insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_SITUACAO, REC_NUMDOCUMENTO, "
        "REC_DTVENCIMENTO, REC_VALOR, REC_VALOR_AMORTIZADO) values (:I, 1 + mod(:I, 2000), 'A', "
        "'R' || :I, dateadd(mod(:I, 120) - 60 day to current_date), 100, 10);\r\n"
        "    insert into TBCONTAP (PAG_IDPAGAR, PAG_SITUACAO, PAG_NUMDOCUMENTO, PAG_DTVENCIMENTO, "
        "PAG_VALOR) values (:I, 'A', 'P' || :I, dateadd(mod(:I, 90) - 30 day to current_date), "
        "80);\r\n"
        "    I = I + 1;\r\n"
        "  end\r\n"
        "end");
    // Until this point other connections, isql-fb among them, do not see the coupons, sales, notes
    // or titles.
    c.Commit();
}

}  // namespace bench
