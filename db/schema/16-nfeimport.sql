/* nfeimport: the lookups of a note's products by the supplier's code and by reference, and
   the natures of operation the wizard offers for an entry (the entry CFOPs released for use,
   that is with a short description). */

create index IDX_TBCODFORNECEDOR_CODIGO on TBCODFORNECEDOR (PRCF_IDFORNECEDOR, PRCF_CODIGO);
create index IDX_TB_PRODUTO_REFERENCIA_REF on TB_PRODUTO_REFERENCIA (REFERENCIA);

create view VW_NAT_OPERACAO_ENTRADA (CFOP_IDCFOP, DESCRICAO) as
    select CFOP_IDCFOP, CFOP_DESCRESUMIDA from TBCFOP
    where CFOP_TIPO = 'E' and trim(coalesce(CFOP_DESCRESUMIDA, '')) <> '';
