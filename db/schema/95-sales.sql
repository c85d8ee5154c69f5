/* Sales orders: the order numbers, the views the order screens, printouts and reports read,
   and the selection of orders of one stock check. The tables are in 05-sales.sql. */

create sequence SEQ_PEDIDO_ID;

/* The order numbers of one stock check, bound one by one by the caller; gone at the end of
   its transaction. */
create global temporary table TMP_PEDIDO_SELECAO (
    ID_PEDIDO integer not null,
    constraint PK_TMP_PEDIDO_SELECAO primary key (ID_PEDIDO)
) on commit delete rows;

/* One row per order item with the product's description, the gross value of the item
   (unit price x quantity, four decimals) and its total less the discount. */
create view VW_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, PRODUTO_DESCRICAO, ID_UNIDADE,
    QT_PEDIDA, VL_UNITARIO, VL_PRODUTO, VL_DESCONTO, VL_TOTAL, CANCELADO)
as
select I.ID_PEDIDO, I.ID_PEDIDOITEM, I.ID_PRODUTO, P.PROD_DESCRICAO, I.ID_UNIDADE, I.QT_PEDIDA,
       I.VL_UNITARIO, cast(I.VL_UNITARIO * I.QT_PEDIDA as numeric(18, 4)), I.VL_DESCONTO,
       cast(I.VL_UNITARIO * I.QT_PEDIDA - I.VL_DESCONTO as numeric(18, 4)), I.CANCELADO
from TB_PEDIDOITEM I
left join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO;

/* One row per order with its seller, its customer and the sum of the items not cancelled.
   No fiscal coupon is linked to an order in this database: CUPOM_COOCUPOM is 0 and the
   coupon's ECF and date are null. TELEFONE is the customer's first phone. */
create view VW_PEDIDO (ID_PEDIDO, SITUACAO, ID_CLIENTE, ID_USUARIO, USUARIO_APELIDO, ID_TERCEIRO,
    VL_PEDIDO, DT_CADASTRO, OBSERVACAO, CLIENTE_RAZAOSOCIAL, CLIENTE_CNPJCPF, CLIENTE_ENDERECO,
    CLIENTE_ENDNUMERO, CLIENTE_ENDBAIRRO, CLIENTE_ENDCIDADE, CLIENTE_ENDUF, CLIENTE_ENDCEP,
    TELEFONE, CUPOM_ECF, CUPOM_COOCUPOM, CUPOM_DTEMISSAO, CANC_DATA, CANC_USUARIO_APELIDO,
    ID_NFSAIDASERIE, ID_NFSAIDA)
as
select PE.ID_PEDIDO, PE.SITUACAO, PE.ID_CLIENTE, PE.ID_USUARIO, U.USU_APELIDO, PE.ID_TERCEIRO,
       coalesce((select sum(cast(I.VL_UNITARIO * I.QT_PEDIDA - I.VL_DESCONTO as numeric(18, 4)))
                 from TB_PEDIDOITEM I
                 where I.ID_PEDIDO = PE.ID_PEDIDO and I.CANCELADO = 'N'), 0),
       PE.DT_CADASTRO, PE.OBSERVACAO, C.CLI_RAZAOSOCIAL, C.CLI_CNPJCPF, C.CLI_ENDERECO,
       C.CLI_ENDNUMERO, C.CLI_ENDBAIRRO, C.CLI_ENDCIDADE, C.CLI_ENDUF, C.CLI_ENDCEP,
       (select first 1 F.CLIF_FONE from TBCLIFONE F where F.CLIF_IDCLIENTE = PE.ID_CLIENTE
        order by F.CLIF_TIPO, F.CLIF_FONE),
       cast(null as integer), cast(0 as integer), cast(null as timestamp),
       PE.CANC_DATA, UC.USU_APELIDO, PE.ID_NFSAIDASERIE, PE.ID_NFSAIDA
from TB_PEDIDO PE
left join TBCLIENTE C on C.CLI_IDCLIENTE = PE.ID_CLIENTE
left join TBUSUARIO U on U.USU_IDUSUARIO = PE.ID_USUARIO
left join TBUSUARIO UC on UC.USU_IDUSUARIO = PE.CANC_USUARIO_ID;

/* Per product asked for by open orders (items not cancelled): the current stock, the
   quantity ordered and what remains available, by product code. */
create view VW_PEDIDO_EST_DISPONIVEL (ID_PRODUTO, PRODUTO_DESCRICAO, VL_UNITARIO,
    MARCA_DESCRICAO, QT_ESTOQUE_ATUAL, QT_PEDIDA, QT_ESTOQUE_DISPONIVEL)
as
select P.PROD_IDPRODUTO, P.PROD_DESCRICAO, P.PROD_VLRUNITARIO, M.MAR_DESCRICAO,
       P.PROD_QTENTRADAS - P.PROD_QTSAIDAS, sum(I.QT_PEDIDA),
       P.PROD_QTENTRADAS - P.PROD_QTSAIDAS - sum(I.QT_PEDIDA)
from TB_PEDIDOITEM I
join TB_PEDIDO PE on PE.ID_PEDIDO = I.ID_PEDIDO
join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO
left join TBMARCA M on M.MAR_IDMARCA = P.PROD_IDMARCA
where PE.SITUACAO = 'A' and I.CANCELADO = 'N'
group by P.PROD_IDPRODUTO, P.PROD_DESCRICAO, P.PROD_VLRUNITARIO, M.MAR_DESCRICAO,
         P.PROD_QTENTRADAS, P.PROD_QTSAIDAS;

create exception EX_PEDIDO 'Pedido indisponivel.';
create exception EX_PEDIDO_FISCAL 'Produto sem configuracao fiscal.';

set term ^ ;

/* One open outgoing note of origin "PEDIDO" from the items not cancelled of an order: the
   order's customer and seller, one line per item in item order with the product's IBS/CBS
   classification, and the item's grade lines. Numbered by PR_NFSAIDA_PROXIMO_NUMERO in the
   company's series.
   Each line takes its fiscal data as the note's item editor does when the product is chosen:
   origin, CST, CSOSN (Simples Nacional, regime "S" or "M"), ICMS rate and base %, IPI, PIS and
   COFINS from the product and its configurations, the exit CFOP for the customer's state (the
   NCM's mapping first, then the CFOP's own for another state or abroad), and then the fiscal
   class of NCM, CFOP and state over them. A Simples Nacional company charges no own ICMS
   (CSOSN 900 keeps 0 as nothing was typed); the normal regime charges the rate on the line's
   net value times the base %, none for CST 30, 40, 41, 50, 51 and 60. The note's nature of
   operation is the first line's CFOP description, and a customer with a CPF makes it a sale
   to a final consumer. A classified line stores its IBS/CBS base, rates and amounts of the rule
   in force on the note's date, as the item editor does. A product without a setting the note needs stops the export with
   EX_PEDIDO_FISCAL naming the product and the setting. */
create procedure PR_NFSAIDA_IMPORTAR_PEDIDO (CODIGO integer)
as
declare variable CLIENTE integer;
declare variable VENDEDOR integer;
declare variable SERIE integer;
declare variable NUMERO integer;
declare variable ITEM integer = 0;
declare variable ITEM_PEDIDO integer;
declare variable PRODUTO integer;
declare variable DESCRICAO varchar(100);
declare variable UNIDADE varchar(3);
declare variable QUANTIDADE numeric(18, 4);
declare variable UNITARIO numeric(18, 4);
declare variable DESCONTO numeric(18, 4);
declare variable CLASSE varchar(6);
declare variable TOTAL numeric(18, 4);
declare variable BASE numeric(18, 4);
declare variable ICMS numeric(18, 4);
declare variable SIMPLES smallint;
declare variable CREDITO_SN numeric(18, 4);
declare variable UF_EMPRESA varchar(2);
declare variable UF_DESTINO varchar(2);
declare variable DOCUMENTO varchar(100);
declare variable DESTINO smallint;
declare variable NATUREZA varchar(60);
declare variable NCM varchar(12);
declare variable DIGITOS_NCM varchar(100);
declare variable CFOP integer;
declare variable MAPA integer;
declare variable ORIGEM smallint;
declare variable CST char(2);
declare variable CSOSN varchar(3);
declare variable ALIQUOTA numeric(18, 4);
declare variable PERC_BASE numeric(18, 4);
declare variable CEST varchar(9);
declare variable IPI_CST char(2);
declare variable IPI_BASE numeric(18, 4);
declare variable IPI_ALIQUOTA numeric(18, 4);
declare variable PIS_CST char(2);
declare variable PIS_BASE numeric(18, 4);
declare variable PIS_ALIQUOTA numeric(18, 4);
declare variable PIS_NATUREZA integer;
declare variable COFINS_CST char(2);
declare variable COFINS_BASE numeric(18, 4);
declare variable COFINS_ALIQUOTA numeric(18, 4);
declare variable COFINS_NATUREZA integer;
declare variable ST_BASE numeric(18, 4);
declare variable ST_ALIQUOTA numeric(18, 4);
declare variable ST_MVA numeric(18, 4);
declare variable C_CST char(2);
declare variable C_CSOSN varchar(3);
declare variable C_ALIQUOTA numeric(18, 4);
declare variable C_BASE numeric(18, 4);
declare variable C_IPI_CST char(2);
declare variable C_IPI_ALIQUOTA numeric(18, 4);
declare variable C_PIS_CST char(2);
declare variable C_PIS_ALIQUOTA numeric(18, 4);
declare variable C_COFINS_CST char(2);
declare variable C_COFINS_ALIQUOTA numeric(18, 4);
declare variable C_ST_BASE numeric(18, 4);
declare variable C_ST_ALIQUOTA numeric(18, 4);
declare variable C_ST_MVA numeric(18, 4);
declare variable CLASSE_FISCAL integer;
declare variable NOME_PRODUTO varchar(200);
declare variable CADASTRO varchar(200) =
    'Em Cadastros > Produtos > Produtos, edite o produto';
declare variable RTC_BASE numeric(18, 4);
declare variable RTC_VL_UF numeric(18, 4);
declare variable RTC_VL_MUN numeric(18, 4);
declare variable RTC_VL_CBS numeric(18, 4);
declare variable RTC_ALIQ_UF numeric(18, 4);
declare variable RTC_ALIQ_MUN numeric(18, 4);
declare variable RTC_ALIQ_CBS numeric(18, 4);
begin
    select ID_CLIENTE, ID_USUARIO from TB_PEDIDO where ID_PEDIDO = :CODIGO
      into :CLIENTE, :VENDEDOR;
    select cast(coalesce(nullif(trim(EMP_NFSERIE), ''), '0') as integer),
           case when trim(EMP_REGIMETRIBUTARIO) in ('S', 'M') then 1 else 0 end,
           case when trim(EMP_REGIMETRIBUTARIO) = 'M' then 0
                else coalesce(EMP_PC_CREDITO_ICMS_SN, 0) end,
           upper(trim(EMP_UF))
      from TBEMPRESA
     where EMP_IDEMPRESA = 1
      into :SERIE, :SIMPLES, :CREDITO_SN, :UF_EMPRESA;
    select upper(trim(CLI_ENDUF)), FN_NFE_DIGITOS(CLI_CNPJCPF) from TBCLIENTE
     where CLI_IDCLIENTE = :CLIENTE
      into :UF_DESTINO, :DOCUMENTO;
    DESTINO = case when coalesce(UF_DESTINO, '') = coalesce(UF_EMPRESA, '') then 0
                   when UF_DESTINO = 'EX' then 2 else 1 end;
    select NUMERO from PR_NFSAIDA_PROXIMO_NUMERO(:SERIE) into :NUMERO;
    insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_IDCLIENTE, NFS_IDVENDEDOR, NFS_DTEMISSAO,
        NFS_DTSAIDA, NFS_SITUACAO, NFS_TIPO, NFS_IDTIPODOCUMENTO, NFS_FINALIDADE,
        NFS_MODULO_ORIGEM, NFS_IDORIGEM, NFS_CONSUMIDORFINAL, NFS_DESTINO)
    values (:NUMERO, :SERIE, :CLIENTE, :VENDEDOR, current_date, current_date,
        'A', 'S', '55', 'N', 'PEDIDO', :CODIGO,
        case when char_length(coalesce(:DOCUMENTO, '')) = 11 then '1' else '0' end, :DESTINO);
    for select I.ID_PEDIDOITEM, I.ID_PRODUTO, I.ID_UNIDADE, I.QT_PEDIDA, I.VL_UNITARIO,
               I.VL_DESCONTO, P.CCLASSTRIB, P.PROD_DESCRICAO, P.PROD_CODNCM, P.PROD_CFOP,
               P.PROD_IDCSTA, nullif(trim(P.PROD_IDCSTB), ''), nullif(trim(P.PROD_CSOSN), ''),
               coalesce(P.PROD_ICMS, 0), coalesce(P.PROD_BASEICMS, 0), P.PROD_CEST,
               nullif(trim(CI.CST), ''), coalesce(CI.PC_BC, 0), coalesce(CI.PC_ALIQUOTA, 0),
               nullif(trim(CP.CST), ''), coalesce(CP.PC_BC, 0), coalesce(CP.PC_ALIQUOTA, 0),
               CP.ID_NATUREZA,
               nullif(trim(CC.CST), ''), coalesce(CC.PC_BC, 0), coalesce(CC.PC_ALIQUOTA, 0),
               CC.ID_NATUREZA
          from TB_PEDIDOITEM I
          left join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO
          left join TB_CONFIG_IPI CI on CI.ID = P.PROD_CFG_IPI
          left join TB_CONFIG_PIS CP on CP.ID = P.PROD_CFG_PIS
          left join TB_CONFIG_COFINS CC on CC.ID = P.PROD_CFG_COFINS
         where I.ID_PEDIDO = :CODIGO and I.CANCELADO = 'N'
         order by I.ID_PEDIDOITEM
          into :ITEM_PEDIDO, :PRODUTO, :UNIDADE, :QUANTIDADE, :UNITARIO, :DESCONTO, :CLASSE,
               :DESCRICAO, :NCM, :CFOP, :ORIGEM, :CST, :CSOSN, :ALIQUOTA, :PERC_BASE, :CEST,
               :IPI_CST, :IPI_BASE, :IPI_ALIQUOTA, :PIS_CST, :PIS_BASE, :PIS_ALIQUOTA,
               :PIS_NATUREZA, :COFINS_CST, :COFINS_BASE, :COFINS_ALIQUOTA, :COFINS_NATUREZA do
    begin
        ITEM = ITEM + 1;
        NOME_PRODUTO = PRODUTO || ' - ' || coalesce(trim(DESCRICAO), '');
        ST_BASE = 0;
        ST_ALIQUOTA = 0;
        ST_MVA = 0;

        /* The exit CFOP for the customer's state. */
        if (coalesce(CFOP, 0) <= 0) then
            exception EX_PEDIDO_FISCAL 'O produto ' || NOME_PRODUTO
                || ' está sem CFOP de saída.' || ascii_char(13) || ascii_char(10)
                || ascii_char(13) || ascii_char(10) || CADASTRO
                || '. Na aba ICMS, preencha CFOP Saída, salve e exporte o pedido novamente.';
        MAPA = null;
        DIGITOS_NCM = FN_NFE_DIGITOS(NCM);
        if (char_length(coalesce(DIGITOS_NCM, '')) > 0) then
            select first 1 case :DESTINO when 0 then T.CFOP_SAI_DE when 1 then T.CFOP_SAI_FE
                                        else T.CFOP_SAI_EX end
              from TB_IBPT T
             where T.CODIGO = case when char_length(:DIGITOS_NCM) = 8 then
                                  substring(:DIGITOS_NCM from 1 for 2) || '.'
                                  || substring(:DIGITOS_NCM from 3 for 2) || '.'
                                  || substring(:DIGITOS_NCM from 5 for 2) || '.'
                                  || substring(:DIGITOS_NCM from 7 for 1) || '.'
                                  || substring(:DIGITOS_NCM from 8 for 1)
                              else :DIGITOS_NCM end
               and T.TABELA = 0 and T.EX = ''
              into :MAPA;
        if (coalesce(MAPA, 0) <= 0 and DESTINO <> 0) then
            select case :DESTINO when 1 then F.CFOP_SAI_FE else F.CFOP_SAI_EX end
              from TBCFOP F where F.CFOP_IDCFOP = :CFOP
              into :MAPA;
        if (coalesce(MAPA, 0) > 0) then
            CFOP = MAPA;
        NATUREZA = null;
        select upper(left(coalesce(nullif(trim(F.CFOP_DESCRESUMIDA), ''),
                                   trim(cast(substring(F.CFOP_DESCRICAO from 1 for 60)
                                             as varchar(60)))), 60))
          from TBCFOP F where F.CFOP_IDCFOP = :CFOP
          into :NATUREZA;
        if (row_count = 0) then
            exception EX_PEDIDO_FISCAL 'O CFOP ' || CFOP || ' do produto ' || NOME_PRODUTO
                || ' não está cadastrado.' || ascii_char(13) || ascii_char(10)
                || ascii_char(13) || ascii_char(10)
                || 'Cadastre o CFOP ou corrija o CFOP Saída do produto e exporte o pedido '
                || 'novamente.';

        /* The fiscal class of NCM, CFOP and state, over the product's own. */
        CLASSE_FISCAL = null;
        select first 1 ID_CLASSE_FISCAL, nullif(trim(ICMS_CST), ''), nullif(trim(ICMS_CSOSN), ''),
               ICMS_ALIQUOTA, ICMS_BASE_CALCULO, nullif(trim(IPI_CST), ''), IPI_ALIQUOTA,
               nullif(trim(PIS_CST), ''), PIS_ALIQUOTA, nullif(trim(COFINS_CST), ''),
               COFINS_ALIQUOTA, ST_BASE_CALCULO, ST_ALIQUOTA, ST_MVA
          from PR_CLASSE_FISCAL_CONS(:NCM, :CFOP, :UF_DESTINO)
          into :CLASSE_FISCAL, :C_CST, :C_CSOSN, :C_ALIQUOTA, :C_BASE, :C_IPI_CST,
               :C_IPI_ALIQUOTA, :C_PIS_CST, :C_PIS_ALIQUOTA, :C_COFINS_CST, :C_COFINS_ALIQUOTA,
               :C_ST_BASE, :C_ST_ALIQUOTA, :C_ST_MVA;
        if (CLASSE_FISCAL is not null) then
        begin
            CST = C_CST;
            if (C_CSOSN is not null) then
                CSOSN = C_CSOSN;
            ALIQUOTA = coalesce(C_ALIQUOTA, 0);
            PERC_BASE = coalesce(C_BASE, 0);
            IPI_CST = C_IPI_CST;
            IPI_ALIQUOTA = coalesce(C_IPI_ALIQUOTA, 0);
            PIS_CST = C_PIS_CST;
            PIS_ALIQUOTA = coalesce(C_PIS_ALIQUOTA, 0);
            COFINS_CST = C_COFINS_CST;
            COFINS_ALIQUOTA = coalesce(C_COFINS_ALIQUOTA, 0);
            ST_BASE = coalesce(C_ST_BASE, 0);
            ST_ALIQUOTA = coalesce(C_ST_ALIQUOTA, 0);
            ST_MVA = coalesce(C_ST_MVA, 0);
        end

        if (ORIGEM is null) then
            exception EX_PEDIDO_FISCAL 'O produto ' || NOME_PRODUTO
                || ' está sem a origem da mercadoria.' || ascii_char(13) || ascii_char(10)
                || ascii_char(13) || ascii_char(10) || CADASTRO
                || '. Na aba ICMS, preencha a origem, salve e exporte o pedido novamente.';
        if (SIMPLES = 1 and CSOSN is null) then
            exception EX_PEDIDO_FISCAL 'O produto ' || NOME_PRODUTO
                || ' está sem CSOSN, que o Simples Nacional exige.' || ascii_char(13)
                || ascii_char(10) || ascii_char(13) || ascii_char(10) || CADASTRO
                || '. Na aba ICMS, preencha o CSOSN, salve e exporte o pedido novamente.';
        if (SIMPLES = 0 and CST is null) then
            exception EX_PEDIDO_FISCAL 'O produto ' || NOME_PRODUTO
                || ' está sem a situação tributária (CST) do ICMS.' || ascii_char(13)
                || ascii_char(10) || ascii_char(13) || ascii_char(10) || CADASTRO
                || '. Na aba ICMS, preencha o CST, salve e exporte o pedido novamente.';
        /* With no PIS or Cofins table registered yet the product's list is empty: the
           refusal names the screen where one is registered first. */
        if (PIS_CST is null and not exists (select 1 from TB_CONFIG_PIS)) then
            exception EX_PEDIDO_FISCAL 'O produto ' || NOME_PRODUTO
                || ' está sem a situação tributária do PIS.' || ascii_char(13) || ascii_char(10)
                || ascii_char(13) || ascii_char(10)
                || 'Nenhuma tabela de PIS está cadastrada. Em Cadastros > Fiscal > Tabelas '
                || 'fiscais, cadastre primeiro uma tabela em "Tabela de Pis"; depois, em '
                || 'Cadastros > Produtos > Produtos, edite o produto. Na aba PIS, escolha a '
                || 'tabela, salve e exporte o pedido novamente.';
        if (PIS_CST is null) then
            exception EX_PEDIDO_FISCAL 'O produto ' || NOME_PRODUTO
                || ' está sem a situação tributária do PIS.' || ascii_char(13) || ascii_char(10)
                || ascii_char(13) || ascii_char(10) || CADASTRO
                || '. Na aba PIS, escolha a configuração do PIS, salve e exporte o pedido '
                || 'novamente.';
        if (COFINS_CST is null and not exists (select 1 from TB_CONFIG_COFINS)) then
            exception EX_PEDIDO_FISCAL 'O produto ' || NOME_PRODUTO
                || ' está sem a situação tributária da Cofins.' || ascii_char(13)
                || ascii_char(10) || ascii_char(13) || ascii_char(10)
                || 'Nenhuma tabela de Cofins está cadastrada. Em Cadastros > Fiscal > Tabelas '
                || 'fiscais, cadastre primeiro uma tabela em "Tabela de Cofins"; depois, em '
                || 'Cadastros > Produtos > Produtos, edite o produto. Na aba Cofins, escolha a '
                || 'tabela, salve e exporte o pedido novamente.';
        if (COFINS_CST is null) then
            exception EX_PEDIDO_FISCAL 'O produto ' || NOME_PRODUTO
                || ' está sem a situação tributária da Cofins.' || ascii_char(13)
                || ascii_char(10) || ascii_char(13) || ascii_char(10) || CADASTRO
                || '. Na aba Cofins, escolha a configuração da Cofins, salve e exporte o pedido '
                || 'novamente.';
        if (NATUREZA is null or NATUREZA = '') then
            exception EX_PEDIDO_FISCAL 'O CFOP ' || CFOP || ' do produto ' || NOME_PRODUTO
                || ' está sem descrição no cadastro de CFOP.' || ascii_char(13)
                || ascii_char(10) || ascii_char(13) || ascii_char(10)
                || 'Preencha a descrição do CFOP e exporte o pedido novamente.';

        TOTAL = cast(UNITARIO * QUANTIDADE as numeric(18, 4));
        BASE = 0;
        ICMS = 0;
        if (SIMPLES = 0 and PERC_BASE > 0
            and CST not in ('30', '40', '41', '50', '51', '60')) then
        begin
            BASE = cast((TOTAL - DESCONTO) * PERC_BASE / 100 as numeric(18, 2));
            ICMS = cast(BASE * ALIQUOTA / 100 as numeric(18, 2));
        end
        if (SIMPLES = 1) then
        begin
            ALIQUOTA = 0;
            PERC_BASE = 0;
        end
        else
            CSOSN = null;
        if (CST in ('30', '40', '41', '50', '51', '60')) then
        begin
            ALIQUOTA = 0;
            PERC_BASE = 0;
        end
        if (CST not in ('10', '30', '70', '90')) then
        begin
            ST_BASE = 0;
            ST_ALIQUOTA = 0;
            ST_MVA = 0;
        end
        /* The line's IBS/CBS as the item editor stores them: the preview of the rule in force
           on the note's date for the line's values (a product without classification is
           refused afterwards, naming it). */
        RTC_BASE = null;
        RTC_VL_UF = null;
        RTC_VL_MUN = null;
        RTC_VL_CBS = null;
        RTC_ALIQ_UF = null;
        RTC_ALIQ_MUN = null;
        RTC_ALIQ_CBS = null;
        if (coalesce(trim(CLASSE), '') <> '') then
            select p.VL_BC_IBSCBS, p.VL_IBSUF, p.VL_IBSMUN, p.VL_CBS, p.ALIQ_IBSUF,
                   p.ALIQ_IBSMUN, p.ALIQ_CBS
              from SP_NFE_RTC_ITEM_PREVIA(trim(:CLASSE), current_date, :QUANTIDADE, :UNITARIO,
                  :TOTAL, :DESCONTO, null, null, null, null, null, null, :ICMS, null, null,
                  null, 0) p
              into :RTC_BASE, :RTC_VL_UF, :RTC_VL_MUN, :RTC_VL_CBS, :RTC_ALIQ_UF,
                   :RTC_ALIQ_MUN, :RTC_ALIQ_CBS;
        if (ITEM = 1) then
            update TBNFSAIDA set NFS_NATUREZAOPERACAO = :NATUREZA
             where NFS_SERIE = :SERIE and NFS_IDNFSAIDA = :NUMERO;
        insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM,
            NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRDESCONTO,
            NFSI_VLRTOTAL, NFSI_IDCFOP, NFSI_IDCSTA, NFSI_IDCSTB, NFSI_SN_CSOSN,
            NFSI_SN_ALIQCREDITO, NFSI_VLRALIQUOTA, NFSI_BASEICMS, NFSI_VLRBASEICMS, NFSI_VLRICMS,
            NFSI_ST_BASECALC, NFSI_ST_ALIQUOTA, NFSI_ST_PCMVA, NFSI_IPI_SITUACAO, NFSI_IPI_BASE,
            NFSI_IPI_ALIQUOTA, NFSI_PIS_SITUACAO, NFSI_PIS_BASE, NFSI_PIS_ALIQUOTA,
            NFSI_PIS_IDNATUREZA_RECEITA, NFSI_COFINS_SITUACAO, NFSI_COFINS_BASE,
            NFSI_COFINS_ALIQUOTA, NFSI_COFINS_IDNATUREZA_RECEITA, NFSI_CEST, CCLASSTRIB,
            NFS_PEDIDO_NUMERO, NFS_PEDIDO_ITEM, VL_BC_IBSCBS, ALIQ_IBSUF, VL_IBSUF, ALIQ_IBSMUN,
            VL_IBSMUN, ALIQ_CBS, VL_CBS)
        values (:NUMERO, :SERIE, :ITEM, :PRODUTO, :UNIDADE, :QUANTIDADE,
            :UNITARIO, :DESCONTO, :TOTAL, :CFOP, :ORIGEM, :CST, :CSOSN,
            case when :SIMPLES = 1 then :CREDITO_SN else 0 end, :ALIQUOTA, :PERC_BASE, :BASE,
            :ICMS, :ST_BASE, :ST_ALIQUOTA, :ST_MVA, :IPI_CST, :IPI_BASE, :IPI_ALIQUOTA,
            :PIS_CST, :PIS_BASE, :PIS_ALIQUOTA, :PIS_NATUREZA, :COFINS_CST, :COFINS_BASE,
            :COFINS_ALIQUOTA, :COFINS_NATUREZA, :CEST, :CLASSE, :CODIGO, :ITEM_PEDIDO,
            :RTC_BASE, :RTC_ALIQ_UF, :RTC_VL_UF, :RTC_ALIQ_MUN, :RTC_VL_MUN, :RTC_ALIQ_CBS,
            :RTC_VL_CBS);
        insert into TBNFSAIDA_GRADE (SERIE_NF, ID_NF, ID_ITEM, ID_GRADE, QUANTIDADE)
        select :SERIE, :NUMERO, :ITEM, G.ID_GRADE, G.QUANTIDADE
          from TB_PEDIDOITEM_GRADE G
         where G.ID_PEDIDO = :CODIGO and G.ID_PEDIDO_ITEM = :ITEM_PEDIDO;
    end
end^

/* An open sale of the point of sale from the items not cancelled of an order (the order's
   customer, which may be empty, and seller; one line per item with its net total). */
create procedure PR_PEDIDO_EXPORTAR_VENDA (CODIGO integer)
as
declare variable VENDA integer;
begin
    VENDA = gen_id(GEN_TBVENDA_ID, 1);
    insert into TBVENDA (VEN_IDVENDA, VEN_IDCLIENTE, VEN_IDUSUARIO, VEN_DATA, VEN_SITUACAO)
    select :VENDA, P.ID_CLIENTE, P.ID_USUARIO, current_timestamp, 'A'
      from TB_PEDIDO P where P.ID_PEDIDO = :CODIGO;
    insert into TBVENDAITEM (VENI_IDVENDA, VENI_ITEM, VENI_IDPRODUTO, VENI_QUANTIDADE,
        VENI_VLRVENDA, VENI_VLRTOTAL, VENI_CANCELADO)
    select :VENDA, row_number() over (order by I.ID_PEDIDOITEM), I.ID_PRODUTO, I.QT_PEDIDA,
           I.VL_UNITARIO, cast(I.VL_UNITARIO * I.QT_PEDIDA - I.VL_DESCONTO as numeric(15, 4)),
           'N'
      from TB_PEDIDOITEM I
     where I.ID_PEDIDO = :CODIGO and I.CANCELADO = 'N';
end^

/* The open workshop orders of a customer, by number. */
create procedure PR_OS_CLIENTE_CONS (CLIENTE integer)
returns (ID_ORDEMSERVICO integer, REQUISICAO varchar(30), DT_ENTRADA timestamp)
as
begin
    for select O.ID_ORDEMSERVICO, O.REQUISICAO, O.DT_ENTRADA from TB_ORDEMSERVICO O
         where O.ID_CLIENTE = :CLIENTE and O.FL_SITUACAO = 'A'
         order by O.ID_ORDEMSERVICO
          into :ID_ORDEMSERVICO, :REQUISICAO, :DT_ENTRADA do
        suspend;
end^

/* An open order of the customer from open workshop orders of that customer: the list is the
   order numbers separated by commas ("0" entries are ignored), read as text and never run.
   Every line of the four sections becomes an item; the workshop orders become "F". */
create procedure PR_PEDIDO_IMPORTAR_OS (CLIENTE integer, USUARIO integer, ORDENS varchar(8000))
as
declare variable RESTO varchar(8000);
declare variable PARTE varchar(8000);
declare variable P integer;
declare variable OS integer;
declare variable PEDIDO integer = 0;
declare variable ITEM integer = 0;
declare variable PRODUTO integer;
declare variable UNIDADE varchar(3);
declare variable QUANTIDADE numeric(18, 4);
declare variable UNITARIO numeric(18, 4);
declare variable LISTA varchar(8000) = '';
begin
    RESTO = coalesce(ORDENS, '') || ',';
    while (RESTO <> '') do
    begin
        P = position(',' in RESTO);
        PARTE = trim(substring(RESTO from 1 for P - 1));
        RESTO = substring(RESTO from P + 1);
        if (PARTE = '' or PARTE similar to '%[^0-9]%' or char_length(PARTE) > 9) then
            exception EX_PEDIDO 'Lista de ordens de serviço inválida.';
        OS = cast(PARTE as integer);
        if (OS > 0) then
        begin
            if (not exists(select 1 from TB_ORDEMSERVICO O
                            where O.ID_ORDEMSERVICO = :OS and O.ID_CLIENTE = :CLIENTE
                              and O.FL_SITUACAO = 'A')) then
                exception EX_PEDIDO 'A ordem de serviço ' || OS
                    || ' não está aberta para o cliente informado.';
            if (PEDIDO = 0) then
            begin
                PEDIDO = gen_id(SEQ_PEDIDO_ID, 1);
                insert into TB_PEDIDO (ID_PEDIDO, SITUACAO, ID_CLIENTE, ID_USUARIO, DT_CADASTRO,
                    SINCRONIZADO)
                values (:PEDIDO, 'A', :CLIENTE, :USUARIO, current_timestamp, 'N');
            end
            for select S.ID_PRODUTO, S.ID_UNIDADE, S.QUANTIDADE, S.VL_UNITARIO
                  from (select 1 SECAO, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, VL_UNITARIO
                          from TB_OSITEM where ID_ORDEMSERVICO = :OS
                        union all
                        select 2, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, VL_UNITARIO
                          from TB_OSSERVICO where ID_ORDEMSERVICO = :OS
                        union all
                        select 3, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, VL_UNITARIO
                          from TB_OSITEMTERCEIRO where ID_ORDEMSERVICO = :OS
                        union all
                        select 4, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, VL_UNITARIO
                          from TB_OSSERVICOTERCEIRO where ID_ORDEMSERVICO = :OS) S
                 order by S.SECAO, S.ID_PRODUTO
                  into :PRODUTO, :UNIDADE, :QUANTIDADE, :UNITARIO do
            begin
                ITEM = ITEM + 1;
                insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, ID_UNIDADE,
                    IMPOSTO_TIPO, IMPOSTO_ALIQUOTA, QT_PEDIDA, VL_UNITARIO, VL_DESCONTO,
                    CANCELADO, TIPO_DESCONTO, TAXA_DESCONTO)
                select :PEDIDO, :ITEM, :PRODUTO, coalesce(:UNIDADE, P.PROD_IDUNIDADE),
                       P.PROD_IDSITTRIBUTARIA, P.PROD_ICMS, :QUANTIDADE, :UNITARIO, 0, 'N', 'V', 0
                  from TBPRODUTO P where P.PROD_IDPRODUTO = :PRODUTO;
            end
            update TB_ORDEMSERVICO set FL_SITUACAO = 'F', DT_FECHAMENTO = current_timestamp
             where ID_ORDEMSERVICO = :OS and FL_SITUACAO = 'A';
            if (LISTA = '') then
                LISTA = OS;
            else
                LISTA = LISTA || ', ' || OS;
        end
    end
    if (PEDIDO = 0) then
        exception EX_PEDIDO 'Selecione pelo menos uma ordem de serviço.';
    update TB_PEDIDO set OBSERVACAO = substring(('O.S.: ' || :LISTA) from 1 for 250)
     where ID_PEDIDO = :PEDIDO;
end^

set term ; ^

/* Quotes: the numbers, the quote as the list and the printouts read it, and the conversions.
   The tables are in 05-sales.sql. */

create sequence SEQ_ORCAMENTO_ID;

set term ^ ;

create trigger TBORCAMENTO_BI for TBORCAMENTO
active before insert position 0
as
begin
    if (new.ORC_IDORCAMENTO is null or new.ORC_IDORCAMENTO < 1) then
        new.ORC_IDORCAMENTO = next value for SEQ_ORCAMENTO_ID;
end^

/* A value to four decimals, a tie going to the even last digit (the quote's gross values and
   totals). */
create function FN_ORCAMENTO_ARREDONDAR (VALOR numeric(18, 8))
returns numeric(18, 4)
as
declare variable R numeric(18, 4);
begin
    R = cast(VALOR as numeric(18, 4));
    if (abs(VALOR - R) = 0.00005 and mod(cast(R * 10000 as bigint), 2) <> 0) then
        R = R - sign(VALOR) * 0.0001;
    return R;
end^

set term ; ^

/* One row per quote: the customer's name, document and address, the seller's name, the plan's
   description, the coupon number (0 without one) and the values over the items not cancelled
   (products, their discounts, and the total: products less discounts). */
create view SP_ORCAMENTO (ORC_IDORCAMENTO, ORC_SITUACAO, ORC_IDCLIENTE, ORC_CLINOME,
    ORC_CPFCNPJ, ORC_CLIENDERECO, ORC_CLIENDNUMERO, ORC_CLIENDBAIRRO, ORC_CLIENDCIDADE,
    ORC_CLIENDUF, ORC_IDUSUARIO, ORC_USUNOME, ORC_IDPARCELAMENTO, ORC_PARCELAMENTO,
    ORC_DTCADASTRO, ORC_DTVALIDADE, ORC_PLACA, ORC_OBSERVACAO, ORC_TPDESCONTO, ORC_NUMCUPOM,
    ORC_VLRPRODUTO, ORC_VLRDESCONTO, ORC_VLRTOTAL)
as
select O.ORC_IDORCAMENTO, O.ORC_SITUACAO, O.ORC_IDCLIENTE, C.CLI_RAZAOSOCIAL, C.CLI_CNPJCPF,
       C.CLI_ENDERECO, C.CLI_ENDNUMERO, C.CLI_ENDBAIRRO, C.CLI_ENDCIDADE, C.CLI_ENDUF,
       O.ORC_IDUSUARIO, U.USU_NOME, O.ORC_IDPARCELAMENTO, P.PRC_DESCRICAO, O.ORC_DTCADASTRO,
       O.ORC_DTVALIDADE, O.ORC_PLACA, O.ORC_OBSERVACAO, O.ORC_TPDESCONTO,
       coalesce(O.ORC_NUMCUPOM, 0),
       coalesce((select sum(FN_ORCAMENTO_ARREDONDAR(I.ORCI_QUANTIDADE * I.ORCI_VLRUNITARIO))
                   from TBORCAMENTOITEM I
                  where I.ORCI_IDORCAMENTO = O.ORC_IDORCAMENTO and I.CANCELADO = 'N'), 0),
       coalesce((select sum(I.ORCI_VLRDESCONTO) from TBORCAMENTOITEM I
                  where I.ORCI_IDORCAMENTO = O.ORC_IDORCAMENTO and I.CANCELADO = 'N'), 0),
       coalesce((select sum(FN_ORCAMENTO_ARREDONDAR(I.ORCI_QUANTIDADE * I.ORCI_VLRUNITARIO)
                            - I.ORCI_VLRDESCONTO)
                   from TBORCAMENTOITEM I
                  where I.ORCI_IDORCAMENTO = O.ORC_IDORCAMENTO and I.CANCELADO = 'N'), 0)
from TBORCAMENTO O
left join TBCLIENTE C on C.CLI_IDCLIENTE = O.ORC_IDCLIENTE
left join TBUSUARIO U on U.USU_IDUSUARIO = O.ORC_IDUSUARIO
left join TBPARCELAMENTO P on P.PRC_IDPARCELAMENTO = O.ORC_IDPARCELAMENTO;

create exception EX_ORCAMENTO 'Orcamento indisponivel.';

set term ^ ;

/* The items not cancelled of a quote in item order, with the product's description, the gross
   value (quantity x unit price, four decimals, a tie to even) and the total less the
   discount. */
create procedure SP_ORCAMENTO_ITEM (CODIGO integer)
returns (ORCI_IDITEM integer, ORCI_IDPRODUTO integer, ORCI_PRODDESCRICAO varchar(255),
    ORCI_QUANTIDADE numeric(18, 4), ORCI_VLRUNITARIO numeric(18, 4),
    ORCI_VLRDESCONTO numeric(18, 4), ORCI_VLRPRODUTO numeric(18, 4),
    ORCI_VLRTOTAL numeric(18, 4))
as
begin
    for select I.ORCI_IDITEM, I.ORCI_IDPRODUTO, P.PROD_DESCRICAO, I.ORCI_QUANTIDADE,
               I.ORCI_VLRUNITARIO, I.ORCI_VLRDESCONTO
          from TBORCAMENTOITEM I
          left join TBPRODUTO P on P.PROD_IDPRODUTO = I.ORCI_IDPRODUTO
         where I.ORCI_IDORCAMENTO = :CODIGO and I.CANCELADO = 'N'
         order by I.ORCI_IDITEM
          into :ORCI_IDITEM, :ORCI_IDPRODUTO, :ORCI_PRODDESCRICAO, :ORCI_QUANTIDADE,
               :ORCI_VLRUNITARIO, :ORCI_VLRDESCONTO do
    begin
        ORCI_VLRPRODUTO = FN_ORCAMENTO_ARREDONDAR(ORCI_QUANTIDADE * ORCI_VLRUNITARIO);
        ORCI_VLRTOTAL = ORCI_VLRPRODUTO - ORCI_VLRDESCONTO;
        suspend;
    end
end^

/* The instalments of a quote in order. */
create procedure SP_ORCAMENTO_PARCELA (CODIGO integer)
returns (ORCP_IDPARCELA integer, ORCP_DTVENCIMENTO date, ORCP_VALOR numeric(18, 4))
as
begin
    for select ORCP_IDPARCELA, ORCP_DTVENCIMENTO, ORCP_VALOR from TBORCAMENTOPARCELA
         where ORCP_IDORCAMENTO = :CODIGO
         order by ORCP_IDPARCELA
          into :ORCP_IDPARCELA, :ORCP_DTVENCIMENTO, :ORCP_VALOR do
        suspend;
end^

/* One open outgoing note of origin "ORCAMENTO" from the items not cancelled of a quote: its
   customer and seller, one line per item in item order with the product's unit, tax and
   IBS/CBS classification, and the item's grade lines. Numbered by PR_NFSAIDA_PROXIMO_NUMERO
   in the company's series. */
create procedure PR_NFSAIDA_IMPORTAR_ORCAMENTO (CODIGO integer)
as
declare variable CLIENTE integer;
declare variable VENDEDOR integer;
declare variable SERIE integer;
declare variable NUMERO integer;
declare variable ITEM integer = 0;
declare variable ITEM_ORCAMENTO integer;
declare variable PRODUTO integer;
declare variable UNIDADE varchar(3);
declare variable QUANTIDADE numeric(18, 4);
declare variable UNITARIO numeric(18, 4);
declare variable DESCONTO numeric(18, 4);
declare variable ALIQUOTA numeric(18, 4);
declare variable IMPOSTO varchar(1);
declare variable CLASSE varchar(6);
declare variable TOTAL numeric(18, 4);
declare variable BASE numeric(18, 4);
begin
    select ORC_IDCLIENTE, ORC_IDUSUARIO from TBORCAMENTO where ORC_IDORCAMENTO = :CODIGO
      into :CLIENTE, :VENDEDOR;
    if (CLIENTE is null) then
        exception EX_ORCAMENTO 'O orcamento nao tem cliente.';
    select cast(coalesce(nullif(trim(EMP_NFSERIE), ''), '0') as integer) from TBEMPRESA
     where EMP_IDEMPRESA = 1
      into :SERIE;
    select NUMERO from PR_NFSAIDA_PROXIMO_NUMERO(:SERIE) into :NUMERO;
    insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_IDCLIENTE, NFS_IDVENDEDOR, NFS_DTEMISSAO,
        NFS_DTSAIDA, NFS_SITUACAO, NFS_TIPO, NFS_IDTIPODOCUMENTO, NFS_FINALIDADE,
        NFS_MODULO_ORIGEM, NFS_IDORIGEM)
    values (:NUMERO, :SERIE, :CLIENTE, :VENDEDOR, current_date, current_date,
        'A', 'S', '55', 'N', 'ORCAMENTO', :CODIGO);
    for select I.ORCI_IDITEM, I.ORCI_IDPRODUTO, P.PROD_IDUNIDADE, I.ORCI_QUANTIDADE,
               I.ORCI_VLRUNITARIO, I.ORCI_VLRDESCONTO, coalesce(P.PROD_ICMS, 0),
               P.PROD_IDSITTRIBUTARIA, P.CCLASSTRIB
          from TBORCAMENTOITEM I
          left join TBPRODUTO P on P.PROD_IDPRODUTO = I.ORCI_IDPRODUTO
         where I.ORCI_IDORCAMENTO = :CODIGO and I.CANCELADO = 'N'
         order by I.ORCI_IDITEM
          into :ITEM_ORCAMENTO, :PRODUTO, :UNIDADE, :QUANTIDADE, :UNITARIO, :DESCONTO,
               :ALIQUOTA, :IMPOSTO, :CLASSE do
    begin
        ITEM = ITEM + 1;
        TOTAL = FN_ORCAMENTO_ARREDONDAR(UNITARIO * QUANTIDADE);
        BASE = case when IMPOSTO = 'T' then TOTAL - DESCONTO else 0 end;
        insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM,
            NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRDESCONTO,
            NFSI_VLRTOTAL, NFSI_VLRALIQUOTA, NFSI_VLRBASEICMS, NFSI_VLRICMS, CCLASSTRIB)
        values (:NUMERO, :SERIE, :ITEM, :PRODUTO, :UNIDADE, :QUANTIDADE,
            :UNITARIO, :DESCONTO, :TOTAL, :ALIQUOTA, :BASE,
            cast(:BASE * :ALIQUOTA / 100 as numeric(18, 4)), :CLASSE);
        insert into TBNFSAIDA_GRADE (SERIE_NF, ID_NF, ID_ITEM, ID_GRADE, QUANTIDADE)
        select :SERIE, :NUMERO, :ITEM, G.ID_GRADE, G.QUANTIDADE
          from TBORCAMENTOITEM_GRADE G
         where G.ID_ORCAMENTO = :CODIGO and G.ID_ORCAMENTO_ITEM = :ITEM_ORCAMENTO;
    end
end^

/* One open sales order from the items not cancelled of a quote: its customer, seller and note,
   the items renumbered from 1 in item order with the product's unit and tax, each discount as
   a value, and their grade lines. */
create procedure PR_ORCAMENTO_EXPORTAR_PEDIDO (CODIGO integer)
returns (ID_PEDIDO integer)
as
declare variable ITEM integer = 0;
declare variable ITEM_ORCAMENTO integer;
begin
    ID_PEDIDO = next value for SEQ_PEDIDO_ID;
    insert into TB_PEDIDO (ID_PEDIDO, SITUACAO, ID_CLIENTE, ID_USUARIO, DT_CADASTRO, OBSERVACAO)
    select :ID_PEDIDO, 'A', O.ORC_IDCLIENTE, O.ORC_IDUSUARIO, current_timestamp,
           substring(O.ORC_OBSERVACAO from 1 for 250)
      from TBORCAMENTO O where O.ORC_IDORCAMENTO = :CODIGO;
    for select I.ORCI_IDITEM from TBORCAMENTOITEM I
         where I.ORCI_IDORCAMENTO = :CODIGO and I.CANCELADO = 'N'
         order by I.ORCI_IDITEM
          into :ITEM_ORCAMENTO do
    begin
        ITEM = ITEM + 1;
        insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, ID_UNIDADE,
            IMPOSTO_TIPO, IMPOSTO_ALIQUOTA, QT_PEDIDA, VL_UNITARIO, VL_DESCONTO, CANCELADO,
            TIPO_DESCONTO, TAXA_DESCONTO)
        select :ID_PEDIDO, :ITEM, I.ORCI_IDPRODUTO, coalesce(P.PROD_IDUNIDADE, 'UN'),
               P.PROD_IDSITTRIBUTARIA, P.PROD_ICMS, I.ORCI_QUANTIDADE, I.ORCI_VLRUNITARIO,
               I.ORCI_VLRDESCONTO, 'N', 'V', I.ORCI_VLRDESCONTO
          from TBORCAMENTOITEM I
          left join TBPRODUTO P on P.PROD_IDPRODUTO = I.ORCI_IDPRODUTO
         where I.ORCI_IDORCAMENTO = :CODIGO and I.ORCI_IDITEM = :ITEM_ORCAMENTO;
        insert into TB_PEDIDOITEM_GRADE (ID_PEDIDO, ID_PEDIDO_ITEM, ID_PRODUTO, ID_GRADE,
            QUANTIDADE)
        select :ID_PEDIDO, :ITEM, G.ID_PRODUTO, G.ID_GRADE, G.QUANTIDADE
          from TBORCAMENTOITEM_GRADE G
         where G.ID_ORCAMENTO = :CODIGO and G.ID_ORCAMENTO_ITEM = :ITEM_ORCAMENTO;
    end
end^

/* One open sales order from a consignment: its customer and seller, now, its note cut to 250
   characters, and its kept items (not returned) numbered from 1 with their grade lines; the
   consignment becomes "P". The caller has checked, under lock, that it is open. */
create procedure PR_CONDICIONAL_EXPORTAR_PEDIDO (CODIGO integer, USUARIO integer)
returns (ID_PEDIDO integer)
as
declare variable ITEM integer = 0;
declare variable ITEM_CONDICIONAL integer;
begin
    ID_PEDIDO = next value for SEQ_PEDIDO_ID;
    insert into TB_PEDIDO (ID_PEDIDO, SITUACAO, ID_CLIENTE, ID_USUARIO, DT_CADASTRO, OBSERVACAO)
    select :ID_PEDIDO, 'A', C.ID_CLIENTE, coalesce(C.ID_USUARIO, :USUARIO), current_timestamp,
           substring(C.OBSERVACOES from 1 for 250)
      from TB_CONDICIONAL C where C.ID_CONDICIONAL = :CODIGO;
    for select I.ID_CONDICIONAL_ITEM from TB_CONDICIONAL_ITEM I
         where I.ID_CONDICIONAL = :CODIGO and I.DEVOLVIDO = 'N'
         order by I.ID_CONDICIONAL_ITEM
          into :ITEM_CONDICIONAL do
    begin
        ITEM = ITEM + 1;
        insert into TB_PEDIDOITEM (ID_PEDIDO, ID_PEDIDOITEM, ID_PRODUTO, ID_UNIDADE,
            IMPOSTO_TIPO, IMPOSTO_ALIQUOTA, QT_PEDIDA, VL_UNITARIO, VL_DESCONTO, CANCELADO,
            TIPO_DESCONTO, TAXA_DESCONTO)
        select :ID_PEDIDO, :ITEM, I.ID_PRODUTO, coalesce(I.UNIDADE, 'UN'), I.IMPOSTO_TIPO,
               I.IMPOSTO_ALIQUOTA, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_DESCONTO, 'N',
               I.TIPO_DESCONTO, I.TAXA_DESCONTO
          from TB_CONDICIONAL_ITEM I
         where I.ID_CONDICIONAL = :CODIGO and I.ID_CONDICIONAL_ITEM = :ITEM_CONDICIONAL;
        insert into TB_PEDIDOITEM_GRADE (ID_PEDIDO, ID_PEDIDO_ITEM, ID_PRODUTO, ID_GRADE,
            QUANTIDADE)
        select :ID_PEDIDO, :ITEM, G.ID_PRODUTO, G.ID_GRADE, G.QUANTIDADE
          from TB_CONDICIONAL_ITEM_GRADE G
         where G.ID_CONDICIONAL = :CODIGO and G.ID_CONDICIONAL_ITEM = :ITEM_CONDICIONAL;
    end
    update TB_CONDICIONAL set SITUACAO = 'P', ID_USUARIO_ALTERACAO = :USUARIO,
        DT_ALTERACAO = current_timestamp
     where ID_CONDICIONAL = :CODIGO;
end^

/* One open outgoing note of origin "CONDICIONAL" from the kept items (not returned) of the
   consignments marked with MARCACAO, in consignment and item order with their grade lines:
   the customer and seller of the consignment CODIGO, LISTA as the additional information, the
   totals over the lines (each unit price x quantity to four decimals, a tie to even). Every
   marked consignment becomes "N" with the note's series and number and its closing time. The
   caller has checked, under lock, that each one is open and of that customer. Numbered by
   PR_NFSAIDA_PROXIMO_NUMERO in the company's series. */
create procedure PR_NFSAIDA_IMPORTAR_CONDICIONAL (CODIGO integer, MARCACAO varchar(38),
    USUARIO integer, LISTA varchar(5000))
returns (ID_NFSAIDASERIE integer, ID_NFSAIDA integer)
as
declare variable CLIENTE integer;
declare variable VENDEDOR integer;
declare variable ITEM integer = 0;
declare variable CONDICIONAL integer;
declare variable ITEM_CONDICIONAL integer;
declare variable PRODUTO integer;
declare variable UNIDADE varchar(3);
declare variable QUANTIDADE numeric(18, 4);
declare variable UNITARIO numeric(18, 4);
declare variable DESCONTO numeric(18, 4);
declare variable ALIQUOTA numeric(18, 4);
declare variable IMPOSTO varchar(1);
declare variable CLASSE varchar(6);
declare variable TOTAL numeric(18, 4);
declare variable BASE numeric(18, 4);
declare variable PRODUTOS numeric(18, 4) = 0;
declare variable DESCONTOS numeric(18, 4) = 0;
declare variable BASES numeric(18, 4) = 0;
declare variable ICMS numeric(18, 4) = 0;
declare variable VALOR_ICMS numeric(18, 4);
begin
    select ID_CLIENTE, coalesce(ID_USUARIO, :USUARIO) from TB_CONDICIONAL
     where ID_CONDICIONAL = :CODIGO
      into :CLIENTE, :VENDEDOR;
    if (CLIENTE is null) then
        exception EX_PEDIDO 'A condicional nao tem cliente.';
    select cast(coalesce(nullif(trim(EMP_NFSERIE), ''), '0') as integer) from TBEMPRESA
     where EMP_IDEMPRESA = 1
      into :ID_NFSAIDASERIE;
    select NUMERO from PR_NFSAIDA_PROXIMO_NUMERO(:ID_NFSAIDASERIE) into :ID_NFSAIDA;
    insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_IDCLIENTE, NFS_IDVENDEDOR, NFS_DTEMISSAO,
        NFS_DTSAIDA, NFS_SITUACAO, NFS_TIPO, NFS_IDTIPODOCUMENTO, NFS_FINALIDADE,
        NFS_MODULO_ORIGEM, NFS_IDORIGEM, NFS_COMPLEMENTO)
    values (:ID_NFSAIDA, :ID_NFSAIDASERIE, :CLIENTE, :VENDEDOR, current_date, current_date,
        'A', 'S', '55', 'N', 'CONDICIONAL', :CODIGO, :LISTA);
    for select I.ID_CONDICIONAL, I.ID_CONDICIONAL_ITEM, I.ID_PRODUTO,
               coalesce(I.UNIDADE, P.PROD_IDUNIDADE, 'UN'), I.QUANTIDADE, I.VALOR_UNITARIO,
               I.VALOR_DESCONTO, coalesce(I.IMPOSTO_ALIQUOTA, 0), I.IMPOSTO_TIPO, P.CCLASSTRIB
          from TB_CONDICIONAL C
          join TB_CONDICIONAL_ITEM I on I.ID_CONDICIONAL = C.ID_CONDICIONAL
          left join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO
         where C.UID_MARCACAO = :MARCACAO and I.DEVOLVIDO = 'N'
         order by I.ID_CONDICIONAL, I.ID_CONDICIONAL_ITEM
          into :CONDICIONAL, :ITEM_CONDICIONAL, :PRODUTO, :UNIDADE, :QUANTIDADE, :UNITARIO,
               :DESCONTO, :ALIQUOTA, :IMPOSTO, :CLASSE do
    begin
        ITEM = ITEM + 1;
        TOTAL = FN_ORCAMENTO_ARREDONDAR(UNITARIO * QUANTIDADE);
        BASE = case when IMPOSTO = 'T' then TOTAL - DESCONTO else 0 end;
        VALOR_ICMS = cast(BASE * ALIQUOTA / 100 as numeric(18, 4));
        insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM,
            NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, NFSI_VLRDESCONTO,
            NFSI_VLRTOTAL, NFSI_VLRALIQUOTA, NFSI_VLRBASEICMS, NFSI_VLRICMS, CCLASSTRIB)
        values (:ID_NFSAIDA, :ID_NFSAIDASERIE, :ITEM, :PRODUTO, :UNIDADE, :QUANTIDADE,
            :UNITARIO, :DESCONTO, :TOTAL, :ALIQUOTA, :BASE, :VALOR_ICMS, :CLASSE);
        insert into TBNFSAIDA_GRADE (SERIE_NF, ID_NF, ID_ITEM, ID_GRADE, QUANTIDADE)
        select :ID_NFSAIDASERIE, :ID_NFSAIDA, :ITEM, G.ID_GRADE, G.QUANTIDADE
          from TB_CONDICIONAL_ITEM_GRADE G
         where G.ID_CONDICIONAL = :CONDICIONAL and G.ID_CONDICIONAL_ITEM = :ITEM_CONDICIONAL;
        PRODUTOS = PRODUTOS + TOTAL;
        DESCONTOS = DESCONTOS + DESCONTO;
        BASES = BASES + BASE;
        ICMS = ICMS + VALOR_ICMS;
    end
    update TBNFSAIDA set NFS_VLRPRODUTO = :PRODUTOS, NFS_VLRDESCONTO = :DESCONTOS,
        NFS_VLRNOTAFISCAL = :PRODUTOS - :DESCONTOS, NFS_VLRBASEICMS = :BASES,
        NFS_VLRICMS = :ICMS
     where NFS_SERIE = :ID_NFSAIDASERIE and NFS_IDNFSAIDA = :ID_NFSAIDA;
    update TB_CONDICIONAL set SITUACAO = 'N', ID_NFSAIDASERIE = :ID_NFSAIDASERIE,
        ID_NFSAIDA = :ID_NFSAIDA, DT_FECHAMENTO = current_timestamp,
        ID_USUARIO_ALTERACAO = :USUARIO, DT_ALTERACAO = current_timestamp
     where UID_MARCACAO = :MARCACAO;
end^

/* One open workshop order from a quote: its customer, the mechanic, the quote's plate and note,
   numbered as the workshop orders are (the highest number plus one, inside the transaction);
   the items not cancelled as goods, one line per product (a product occurs once per section):
   the quantities summed, the unit price their net total over the quantity. */
create procedure PR_OS_IMPORTAR_ORCAMENTO (CODIGO integer, MECANICO integer)
returns (ID_OS integer)
as
begin
    select coalesce(max(ID_ORDEMSERVICO), 0) + 1 from TB_ORDEMSERVICO into :ID_OS;
    insert into TB_ORDEMSERVICO (ID_ORDEMSERVICO, FL_SITUACAO, ID_CLIENTE, ID_MECANICO,
        DT_ENTRADA, DT_CADASTRO, OBSERVACAO)
    select :ID_OS, 'A', O.ORC_IDCLIENTE, :MECANICO, current_timestamp, current_timestamp,
           O.ORC_OBSERVACAO
      from TBORCAMENTO O where O.ORC_IDORCAMENTO = :CODIGO;
    insert into TB_OS_CARRO (ID_ORDEMSERVICO, PLACA, QUILOMETRAGEM, COMBUSTIVEL)
    select :ID_OS, O.ORC_PLACA, 0, 0 from TBORCAMENTO O where O.ORC_IDORCAMENTO = :CODIGO;
    insert into TB_OSITEM (ID_ORDEMSERVICO, ID_PRODUTO, ID_UNIDADE, QUANTIDADE, VL_UNITARIO)
    select :ID_OS, I.ORCI_IDPRODUTO, coalesce(max(P.PROD_IDUNIDADE), 'UN'),
           sum(I.ORCI_QUANTIDADE),
           cast(sum(FN_ORCAMENTO_ARREDONDAR(I.ORCI_QUANTIDADE * I.ORCI_VLRUNITARIO)
                    - I.ORCI_VLRDESCONTO) / sum(I.ORCI_QUANTIDADE) as numeric(18, 4))
      from TBORCAMENTOITEM I
      left join TBPRODUTO P on P.PROD_IDPRODUTO = I.ORCI_IDPRODUTO
     where I.ORCI_IDORCAMENTO = :CODIGO and I.CANCELADO = 'N' and I.ORCI_QUANTIDADE > 0
     group by I.ORCI_IDPRODUTO;
end^

set term ; ^

/* Consignments: one row per item with the product's description, the gross value (unit price
   x quantity, four decimals) and the total less the discount. */
create view VW_CONDICIONAL_ITEM (ID_CONDICIONAL, ID_CONDICIONAL_ITEM, ID_PRODUTO,
    PRODUTO_DESCRICAO, UNIDADE, QUANTIDADE, VL_UNITARIO, VL_PRODUTO, VL_DESCONTO, VL_TOTAL,
    DEVOLVIDO)
as
select I.ID_CONDICIONAL, I.ID_CONDICIONAL_ITEM, I.ID_PRODUTO, P.PROD_DESCRICAO, I.UNIDADE,
       I.QUANTIDADE, I.VALOR_UNITARIO, cast(I.VALOR_UNITARIO * I.QUANTIDADE as numeric(18, 4)),
       I.VALOR_DESCONTO,
       cast(I.VALOR_UNITARIO * I.QUANTIDADE - I.VALOR_DESCONTO as numeric(18, 4)), I.DEVOLVIDO
from TB_CONDICIONAL_ITEM I
left join TBPRODUTO P on P.PROD_IDPRODUTO = I.ID_PRODUTO;

/* One row per consignment with its customer, seller, the user of the last change, the sum of
   the kept items (returned ones count for nothing), the situation's text and the outgoing
   note it became. No fiscal coupon is linked to a consignment in this database: the coupon
   columns and the reconciliation date are null. TELEFONE is the customer's first phone. */
create view VW_CONDICIONAL (ID_CONDICIONAL, SITUACAO, SITUACAO_DESCRICAO, ID_CLIENTE,
    CLIENTE_RAZAOSOCIAL, CLIENTE_CNPJCPF, CLIENTE_ENDERECO, CLIENTE_ENDNUMERO, CLIENTE_ENDBAIRRO,
    CLIENTE_ENDCIDADE, CLIENTE_ENDUF, TELEFONE, ID_USUARIO, USUARIO_APELIDO, ID_TERCEIRO,
    ID_USUARIO_ALTERACAO, USUARIO_ALTERACAO, OBSERVACOES, VALOR_TOTAL, DT_CADASTRO, DT_VALIDADE,
    DT_ALTERACAO, DT_CONCILIACAO, DT_FECHAMENTO, ID_CUPOMFISCAL, CUPOM_COOCUPOM, CUPOM_ECF,
    CUPOM_DTEMISSAO, NFE_NUMERO, NFE_SERIE, NFE_EMISSAO, NFE_CHAVE, SINCRONIZADO, UID_MARCACAO)
as
select CO.ID_CONDICIONAL, CO.SITUACAO,
       case CO.SITUACAO when 'A' then 'ABERTA' when 'F' then 'FECHADA'
            when 'C' then 'CANCELADA' when 'N' then 'NOTA FISCAL' when 'P' then 'PEDIDO'
            when 'V' then 'VENDA' else '' end,
       CO.ID_CLIENTE, C.CLI_RAZAOSOCIAL, C.CLI_CNPJCPF, C.CLI_ENDERECO, C.CLI_ENDNUMERO,
       C.CLI_ENDBAIRRO, C.CLI_ENDCIDADE, C.CLI_ENDUF,
       (select first 1 F.CLIF_FONE from TBCLIFONE F where F.CLIF_IDCLIENTE = CO.ID_CLIENTE
        order by F.CLIF_TIPO, F.CLIF_FONE),
       CO.ID_USUARIO, U.USU_APELIDO, CO.ID_TERCEIRO, CO.ID_USUARIO_ALTERACAO, UA.USU_APELIDO,
       CO.OBSERVACOES,
       coalesce((select sum(cast(I.VALOR_UNITARIO * I.QUANTIDADE - I.VALOR_DESCONTO
                                 as numeric(18, 4)))
                 from TB_CONDICIONAL_ITEM I
                 where I.ID_CONDICIONAL = CO.ID_CONDICIONAL and I.DEVOLVIDO = 'N'), 0),
       CO.DT_CADASTRO, CO.DT_VALIDADE, CO.DT_ALTERACAO, cast(null as timestamp),
       CO.DT_FECHAMENTO, cast(null as integer), cast(null as integer), cast(null as integer),
       cast(null as timestamp), CO.ID_NFSAIDA, CO.ID_NFSAIDASERIE, N.NFS_DTEMISSAO,
       N.NFS_NFE_CHAVE, CO.SINCRONIZADO, CO.UID_MARCACAO
from TB_CONDICIONAL CO
left join TBCLIENTE C on C.CLI_IDCLIENTE = CO.ID_CLIENTE
left join TBUSUARIO U on U.USU_IDUSUARIO = CO.ID_USUARIO
left join TBUSUARIO UA on UA.USU_IDUSUARIO = CO.ID_USUARIO_ALTERACAO
left join TBNFSAIDA N on N.NFS_IDNFSAIDA = CO.ID_NFSAIDA and N.NFS_SERIE = CO.ID_NFSAIDASERIE;

/* Per product, the quantity held by customers: the kept items of open consignments. */
create view VW_CONDICIONALABERTO (ID_PRODUTO, QUANTIDADE)
as
select I.ID_PRODUTO, sum(I.QUANTIDADE)
from TB_CONDICIONAL_ITEM I
join TB_CONDICIONAL CO on CO.ID_CONDICIONAL = I.ID_CONDICIONAL
where CO.SITUACAO = 'A' and I.DEVOLVIDO = 'N'
group by I.ID_PRODUTO;

/* The items of the company's sales returns: outgoing-note table notes of type "E" (goods
   coming back) and purpose "D", neither cancelled nor denied, with the note's customer and
   seller. Returns to suppliers (type "S") are not sales returns. VALOR_COMPRA is the unit
   value of the returned item, VL_TOTAL_ITEM its total. */
create view VW_DEVOLUCAO_GERAL (TIPO, DATA_EMISSAO, CFOP, PRODUTO, PRODUTO_DESCRICAO,
    QUANTIDADE, VALOR_COMPRA, VL_TOTAL_ITEM, DOCUMENTO, SERIE, CLIENTE, CLIENTE_NOME,
    ID_VENDEDOR)
as
select cast('NF-e' as varchar(8)), N.NFS_DTEMISSAO, I.NFSI_IDCFOP, I.NFSI_IDPRODUTO,
       P.PROD_DESCRICAO, I.NFSI_QUANTIDADE, I.NFSI_VLRUNITARIO, I.NFSI_VLRTOTAL,
       N.NFS_IDNFSAIDA, N.NFS_SERIE, N.NFS_IDCLIENTE, C.CLI_RAZAOSOCIAL, N.NFS_IDVENDEDOR
from TBNFSAIDA N
join TBNFSAIDAITEM I on I.NFSI_IDNFSAIDA = N.NFS_IDNFSAIDA and I.NFSI_SERIE = N.NFS_SERIE
left join TBPRODUTO P on P.PROD_IDPRODUTO = I.NFSI_IDPRODUTO
left join TBCLIENTE C on C.CLI_IDCLIENTE = N.NFS_IDCLIENTE
where N.NFS_TIPO = 'E' and N.NFS_FINALIDADE = 'D' and N.NFS_SITUACAO not in ('C', 'D');
