/* Outgoing invoices: the reads of the NF-e emission, one procedure per part of a stored note
   (header, product lines, import additions, service lines, duplicates, referenced NF-e, model-1
   notes and coupons). They run after the point-of-sale tables, whose coupons a note references.
   Documents (CNPJ, CPF, IE-free) and phones come back as digits and the letters of an
   alphanumeric CNPJ, postal codes as digits, and a city's IBGE code is looked up by its name
   within its state. */

set term ^ ;

/* The approximate taxes of a line's value by the product's NCM row of the IBPT table: the
   imported federal rate for a foreign origin (1, 2, 3, 8), else the national one, plus the
   state and municipal rates. */
create function FN_NFE_APROX_TRIBUTOS (PRODUTO integer, ORIGEM smallint, VALOR numeric(18, 4))
returns numeric(18, 4)
as
declare variable NCM varchar(100);
declare variable ALIQUOTA numeric(18, 4) = 0;
begin
    select FN_NFE_DIGITOS(P.PROD_CODNCM) from TBPRODUTO P where P.PROD_IDPRODUTO = :PRODUTO
      into :NCM;
    if (char_length(coalesce(NCM, '')) <> 8) then
        return 0;
    NCM = substring(NCM from 1 for 2) || '.' || substring(NCM from 3 for 2) || '.'
        || substring(NCM from 5 for 2) || '.' || substring(NCM from 7 for 1) || '.'
        || substring(NCM from 8 for 1);
    select first 1 iif(:ORIGEM in (1, 2, 3, 8), coalesce(T.ALI_IMPORTADO, 0),
                       coalesce(T.ALI_NACIONAL, 0))
                   + coalesce(T.ALI_ESTADUAL, 0) + coalesce(T.ALI_MUNICIPAL, 0)
      from TB_IBPT T where T.CODIGO = :NCM and T.TABELA = 0 and T.EX = ''
      into :ALIQUOTA;
    return coalesce(VALOR, 0) * coalesce(ALIQUOTA, 0) / 100;
end^

/* The header of a note: note, issuer, recipient, places, carrier, volumes, totals, texts and
   import declaration. No row when the note does not exist. */
create procedure PR_NFELETRONICA_CORPO (PAR_IDNFSAIDA integer, PAR_SERIE integer)
returns (
    NF_ID integer, NF_SERIE integer, NF_NATUREZA_OPERACAO varchar(60), NF_DT_EMISSAO timestamp,
    NF_DT_SAIDA timestamp, NF_HR_SAIDA time,
    EMP_END_UF_IBGE integer, EMP_END_CIDADE_IBGE integer, NF_INDPRESENCA integer,
    NF_NFE_TIPOEMISSAO varchar(1), EMP_END_UF varchar(2), NF_SCAN_DTHR timestamp,
    NF_SCAN_JUSTIFICATIVA varchar(256), NF_FINALIDADE varchar(1), NF_CONSUMIDOR_FINAL varchar(1),
    NF_TIPO varchar(1), NF_NFE_CNF integer,
    EMP_CNAE integer, EMP_RAZAO_SOCIAL varchar(100), EMP_NOME_FANTASIA varchar(100),
    EMP_CNPJ varchar(100), EMP_IE varchar(100), EMP_IEST varchar(100), EMP_FONE varchar(100),
    EMP_ENDERECO varchar(100), EMP_END_NUMERO varchar(60), EMP_END_COMPLEMENTO varchar(100),
    EMP_END_BAIRRO varchar(100), EMP_END_CIDADE varchar(100), EMP_END_CEP integer,
    EMP_REGIME_TRIBUTARIO varchar(1), EMP_PRESTADOR_SERVICO varchar(1), EMP_IM varchar(100),
    CLI_RAZAO_SOCIAL varchar(60), CLI_CNPJ_CPF varchar(100), CLI_SUFRAMA varchar(100),
    CLI_FONE varchar(100), CLI_ENDERECO varchar(60), CLI_END_NUMERO varchar(60),
    CLI_END_COMPLEMENTO varchar(60), CLI_END_BAIRRO varchar(60), CLI_END_CIDADE varchar(60),
    CLI_END_CIDADE_IBGE integer, CLI_END_UF varchar(2), CLI_END_CEP varchar(100),
    CLI_END_CODPAIS integer, CLI_END_PAIS varchar(60),
    RETIRADA_ENDERECO varchar(60), RETIRADA_RAZAOSOCIAL varchar(60), RETIRADA_CNPJCPF varchar(100),
    RETIRADA_INSCESTRG varchar(18), RETIRADA_NUMERO varchar(60), RETIRADA_COMPLEMENTO varchar(60),
    RETIRADA_BAIRRO varchar(60), RETIRADA_CIDADE varchar(60), RETIRADA_CIDADE_IBGE integer,
    RETIRADA_UF varchar(2), RETIRADA_CEP varchar(100), RETIRADA_PAIS_COD integer,
    RETIRADA_PAIS varchar(60), RETIRADA_FONE varchar(100), RETIRADA_EMAIL varchar(60),
    ENTREGA_ENDERECO varchar(60), ENTREGA_RAZAOSOCIAL varchar(60), ENTREGA_CNPJCPF varchar(100),
    ENTREGA_INSCESTRG varchar(18), ENTREGA_NUMERO varchar(60), ENTREGA_COMPLEMENTO varchar(60),
    ENTREGA_BAIRRO varchar(60), ENTREGA_CIDADE varchar(60), ENTREGA_CIDADE_IBGE integer,
    ENTREGA_UF varchar(2), ENTREGA_CEP varchar(100), ENTREGA_PAIS_COD integer,
    ENTREGA_PAIS varchar(60), ENTREGA_FONE varchar(100), ENTREGA_EMAIL varchar(60),
    CLI_INDIE varchar(1), CLI_IE_RG varchar(20), CLI_PRODUTOR_RURAL varchar(1),
    EXP_UF_EMBARQUE varchar(2), EXP_LOCAL_EMBARQUE varchar(60), DI_NUMERO varchar(15),
    NF_DESTINO integer, NF_TIPO_FRETE varchar(1),
    TRP_RAZAO_SOCIAL varchar(60), TRP_CNPJ_CPF varchar(100), TRP_ENDERECO varchar(60),
    TRP_END_CIDADE varchar(30), TRP_END_UF varchar(2), TRP_IE_RG varchar(20),
    TRP_VEICULO_PLACA varchar(8), TRP_VEICULO_UF varchar(2), TRP_VEICULO_RNTC varchar(20),
    NF_VOL_QUANTIDADE integer, NF_VOL_ESPECIE varchar(60), NF_VOL_MARCA varchar(60),
    NF_VOL_NUMERO varchar(60), NF_VOL_PESO_LIQUIDO numeric(18, 4),
    NF_VOL_PESO_BRUTO numeric(18, 4),
    NF_VL_BASE_ICMS numeric(18, 4), NF_VL_ICMS numeric(18, 4), NF_VL_FRETE numeric(18, 4),
    NF_VL_SEGURO numeric(18, 4), NF_VL_DESPESA numeric(18, 4), NF_VL_DESCONTO numeric(18, 4),
    NF_VL_BASE_ICMS_ST numeric(18, 4), NF_VL_ICMS_ST numeric(18, 4), NF_VL_II numeric(18, 4),
    NF_VL_IPI numeric(18, 4), NF_VL_ICMS_DESON numeric(18, 4), VL_BC_IBSCBS numeric(18, 4),
    VL_IBSUF numeric(18, 4), VL_IBSMUN numeric(18, 4), VL_CBS numeric(18, 4),
    NF_IPI_VDEVOL numeric(18, 4), NF_VL_PIS numeric(18, 4), NF_VL_COFINS numeric(18, 4),
    NF_VL_TT_NOTA_FISCAL numeric(18, 4), VL_APROX_TRIBUTOS numeric(18, 4),
    V_FCP_UF_DEST numeric(18, 4), V_ICMS_UF_DEST numeric(18, 4), V_ICMS_UF_REMET numeric(18, 4),
    NF_ISSQN_VLSERVICO numeric(18, 4), NF_ISSQN_VLBC numeric(18, 4),
    NF_ISSQN_VLISS numeric(18, 4), NF_ISSQN_VLPIS numeric(18, 4),
    NF_ISSQN_VLCOFINS numeric(18, 4), NF_IRRF_BC numeric(18, 4),
    NF_IRRF_VLIMPOSTO numeric(18, 4),
    NF_INFO_COMPLEMENTO varchar(5000), NF_INFO_FISCO varchar(2000),
    NF_VL_CREDITO_SIMPLES numeric(18, 4), NF_VL_TT_PRODUTO numeric(18, 4),
    DI_DT_REGISTRO timestamp, DI_DESEMBARACO_LOCAL varchar(60), DI_DESEMBARACO_UF varchar(2),
    DI_DESEMBARACO_DATA timestamp, DI_CODIGO_EXPORTADOR varchar(60))
as
declare variable ID_CLIENTE integer;
declare variable ID_TRANSPORTADORA integer;
begin
    for select N.NFS_IDNFSAIDA, N.NFS_SERIE, N.NFS_NATUREZAOPERACAO, N.NFS_DTEMISSAO,
               N.NFS_DTSAIDA, N.NFS_HRSAIDA, N.NFS_INDPRESENCA, N.NFS_NFE_TIPOEMISSAO,
               N.NFS_NFE_SCAN_DTHR, N.NFS_NFE_SCAN_JUSTIF, N.NFS_FINALIDADE,
               N.NFS_CONSUMIDORFINAL, N.NFS_TIPO, coalesce(N.NFS_NFE_CNF, 0),
               N.NFS_IDCLIENTE, N.NFS_IDTRANSPORTADORA,
               N.RETIRADA_ENDERECO, N.RETIRADA_RAZAOSOCIAL, FN_NFE_DIGITOS(N.RETIRADA_CNPJCPF),
               N.RETIRADA_INSCESTRG, N.RETIRADA_NUMERO, N.RETIRADA_COMPLEMENTO,
               N.RETIRADA_BAIRRO, N.RETIRADA_CIDADE,
               FN_NFE_CIDADE_IBGE(N.RETIRADA_CIDADE, N.RETIRADA_UF), N.RETIRADA_UF,
               FN_NFE_DIGITOS(N.RETIRADA_CEP), FN_NFE_DIGITOS(N.RETIRADA_FONE), N.RETIRADA_EMAIL,
               N.ENTREGA_ENDERECO, N.ENTREGA_RAZAOSOCIAL, FN_NFE_DIGITOS(N.ENTREGA_CNPJCPF),
               N.ENTREGA_INSCESTRG, N.ENTREGA_NUMERO, N.ENTREGA_COMPLEMENTO, N.ENTREGA_BAIRRO,
               N.ENTREGA_CIDADE, FN_NFE_CIDADE_IBGE(N.ENTREGA_CIDADE, N.ENTREGA_UF),
               N.ENTREGA_UF, FN_NFE_DIGITOS(N.ENTREGA_CEP), FN_NFE_DIGITOS(N.ENTREGA_FONE),
               N.ENTREGA_EMAIL,
               N.NFS_EXPORTA_UF_EMBARQUE, N.NFS_EXPORTA_LOCAL_EMBARQUE, N.NFS_DI_NUMERO,
               N.NFS_DESTINO, N.NFS_TPFRETE, N.NFS_TCARPLACA,
               N.NFS_VOLQUANTIDADE, N.NFS_VOLESPECIE, N.NFS_VOLMARCA, N.NFS_VOLNUMERO,
               N.NFS_VOLPESOLIQUIDO, N.NFS_VOLPESOBRUTO,
               N.NFS_VLRBASEICMS, N.NFS_VLRICMS, N.NFS_VLRFRETE, N.NFS_VLRSEGURO,
               N.NFS_VLRDESPESA, N.NFS_VLRDESCONTO, N.NFS_VLRBASEST, N.NFS_VLRST, N.NFS_VLRII,
               N.NFS_VLRIPI, N.NF_VL_ICMS_DESON, N.VL_BC_IBSCBS, N.VL_IBSUF, N.VL_IBSMUN,
               N.VL_CBS, N.NFS_IPI_VDEVOL, N.NFS_VLRPIS, N.NFS_VLRCOFINS, N.NFS_VLRNOTAFISCAL,
               N.NFS_VLRFCP, N.NFS_VLRICMSUFDEST, N.NFS_VLRICMSUFREMET,
               N.NFS_ISSQN_VLSERVICO, N.NFS_ISSQN_VLBC, N.NFS_ISSQN_VLISS, N.NFS_ISSQN_VLPIS,
               N.NFS_ISSQN_VLCOFINS, N.NFS_IRRF_BC, N.NFS_IRRF_VLIMPOSTO,
               N.NFS_COMPLEMENTO, N.NFS_OBSERVACAO, N.NFS_VL_CREDITO_SN, N.NFS_VLRPRODUTO,
               N.NFS_DI_DT_REGISTRO, N.NFS_DI_DESEMBARACO_LOCAL, N.NFS_DI_DESEMBARACO_UF,
               N.NFS_DI_DESEMBARACO_DATA, N.NFS_DI_CODIGO_EXPORTADOR
          from TBNFSAIDA N
         where N.NFS_IDNFSAIDA = :PAR_IDNFSAIDA and N.NFS_SERIE = :PAR_SERIE
          into :NF_ID, :NF_SERIE, :NF_NATUREZA_OPERACAO, :NF_DT_EMISSAO,
               :NF_DT_SAIDA, :NF_HR_SAIDA, :NF_INDPRESENCA, :NF_NFE_TIPOEMISSAO,
               :NF_SCAN_DTHR, :NF_SCAN_JUSTIFICATIVA, :NF_FINALIDADE,
               :NF_CONSUMIDOR_FINAL, :NF_TIPO, :NF_NFE_CNF,
               :ID_CLIENTE, :ID_TRANSPORTADORA,
               :RETIRADA_ENDERECO, :RETIRADA_RAZAOSOCIAL, :RETIRADA_CNPJCPF,
               :RETIRADA_INSCESTRG, :RETIRADA_NUMERO, :RETIRADA_COMPLEMENTO,
               :RETIRADA_BAIRRO, :RETIRADA_CIDADE,
               :RETIRADA_CIDADE_IBGE, :RETIRADA_UF,
               :RETIRADA_CEP, :RETIRADA_FONE, :RETIRADA_EMAIL,
               :ENTREGA_ENDERECO, :ENTREGA_RAZAOSOCIAL, :ENTREGA_CNPJCPF,
               :ENTREGA_INSCESTRG, :ENTREGA_NUMERO, :ENTREGA_COMPLEMENTO, :ENTREGA_BAIRRO,
               :ENTREGA_CIDADE, :ENTREGA_CIDADE_IBGE,
               :ENTREGA_UF, :ENTREGA_CEP, :ENTREGA_FONE,
               :ENTREGA_EMAIL,
               :EXP_UF_EMBARQUE, :EXP_LOCAL_EMBARQUE, :DI_NUMERO,
               :NF_DESTINO, :NF_TIPO_FRETE, :TRP_VEICULO_PLACA,
               :NF_VOL_QUANTIDADE, :NF_VOL_ESPECIE, :NF_VOL_MARCA, :NF_VOL_NUMERO,
               :NF_VOL_PESO_LIQUIDO, :NF_VOL_PESO_BRUTO,
               :NF_VL_BASE_ICMS, :NF_VL_ICMS, :NF_VL_FRETE, :NF_VL_SEGURO,
               :NF_VL_DESPESA, :NF_VL_DESCONTO, :NF_VL_BASE_ICMS_ST, :NF_VL_ICMS_ST, :NF_VL_II,
               :NF_VL_IPI, :NF_VL_ICMS_DESON, :VL_BC_IBSCBS, :VL_IBSUF, :VL_IBSMUN,
               :VL_CBS, :NF_IPI_VDEVOL, :NF_VL_PIS, :NF_VL_COFINS, :NF_VL_TT_NOTA_FISCAL,
               :V_FCP_UF_DEST, :V_ICMS_UF_DEST, :V_ICMS_UF_REMET,
               :NF_ISSQN_VLSERVICO, :NF_ISSQN_VLBC, :NF_ISSQN_VLISS, :NF_ISSQN_VLPIS,
               :NF_ISSQN_VLCOFINS, :NF_IRRF_BC, :NF_IRRF_VLIMPOSTO,
               :NF_INFO_COMPLEMENTO, :NF_INFO_FISCO, :NF_VL_CREDITO_SIMPLES, :NF_VL_TT_PRODUTO,
               :DI_DT_REGISTRO, :DI_DESEMBARACO_LOCAL, :DI_DESEMBARACO_UF,
               :DI_DESEMBARACO_DATA, :DI_CODIGO_EXPORTADOR do
    begin
        /* Places in Brazil. */
        RETIRADA_PAIS_COD = 1058;
        RETIRADA_PAIS = 'BRASIL';
        ENTREGA_PAIS_COD = 1058;
        ENTREGA_PAIS = 'BRASIL';

        select first 1 E.EMP_CNAE, E.EMP_RAZAOSOCIAL, E.EMP_NOMEFANTASIA,
               FN_NFE_DIGITOS(E.EMP_CNPJCPF), FN_NFE_DIGITOS(E.EMP_INSCESTRG),
               FN_NFE_DIGITOS(E.EMP_IEST), FN_NFE_DIGITOS(E.EMP_FONE), E.EMP_ENDERECO,
               E.EMP_NUMERO, E.EMP_COMPLEMENTO, E.EMP_BAIRRO, E.EMP_CIDADE, upper(trim(E.EMP_UF)),
               cast(nullif(FN_NFE_DIGITOS(E.EMP_CEP), '') as integer), E.EMP_REGIMETRIBUTARIO,
               E.EMP_PRESTASERVICO, trim(E.EMP_INSCMUNICIPAL),
               FN_NFE_CIDADE_IBGE(E.EMP_CIDADE, E.EMP_UF),
               (select U.UF_CODIBGE from TBUF U where U.UF_IDUF = upper(trim(E.EMP_UF)))
          from TBEMPRESA E where E.EMP_IDEMPRESA = 1
          into :EMP_CNAE, :EMP_RAZAO_SOCIAL, :EMP_NOME_FANTASIA, :EMP_CNPJ, :EMP_IE, :EMP_IEST,
               :EMP_FONE, :EMP_ENDERECO, :EMP_END_NUMERO, :EMP_END_COMPLEMENTO,
               :EMP_END_BAIRRO, :EMP_END_CIDADE, :EMP_END_UF, :EMP_END_CEP,
               :EMP_REGIME_TRIBUTARIO, :EMP_PRESTADOR_SERVICO, :EMP_IM, :EMP_END_CIDADE_IBGE,
               :EMP_END_UF_IBGE;

        CLI_RAZAO_SOCIAL = null;
        CLI_CNPJ_CPF = null;
        CLI_SUFRAMA = null;
        CLI_FONE = null;
        CLI_ENDERECO = null;
        CLI_END_NUMERO = null;
        CLI_END_COMPLEMENTO = null;
        CLI_END_BAIRRO = null;
        CLI_END_CIDADE = null;
        CLI_END_CIDADE_IBGE = null;
        CLI_END_UF = null;
        CLI_END_CEP = null;
        CLI_END_CODPAIS = null;
        CLI_END_PAIS = null;
        CLI_INDIE = null;
        CLI_IE_RG = null;
        CLI_PRODUTOR_RURAL = null;
        select C.CLI_RAZAOSOCIAL, FN_NFE_DIGITOS(C.CLI_CNPJCPF), FN_NFE_DIGITOS(C.CLI_SUFRAMA),
               (select first 1 FN_NFE_DIGITOS(F.CLIF_FONE) from TBCLIFONE F
                 where F.CLIF_IDCLIENTE = C.CLI_IDCLIENTE order by F.CLIF_TIPO, F.CLIF_FONE),
               C.CLI_ENDERECO, C.CLI_ENDNUMERO, C.CLI_ENDCOMPLEMENTO, C.CLI_ENDBAIRRO,
               C.CLI_ENDCIDADE, FN_NFE_CIDADE_IBGE(C.CLI_ENDCIDADE, C.CLI_ENDUF),
               upper(trim(C.CLI_ENDUF)), FN_NFE_DIGITOS(C.CLI_ENDCEP), C.CLI_INDIE,
               C.CLI_INSCESTRG, C.CLI_PRODUTORRURAL
          from TBCLIENTE C where C.CLI_IDCLIENTE = :ID_CLIENTE
          into :CLI_RAZAO_SOCIAL, :CLI_CNPJ_CPF, :CLI_SUFRAMA, :CLI_FONE, :CLI_ENDERECO,
               :CLI_END_NUMERO, :CLI_END_COMPLEMENTO, :CLI_END_BAIRRO, :CLI_END_CIDADE,
               :CLI_END_CIDADE_IBGE, :CLI_END_UF, :CLI_END_CEP, :CLI_INDIE, :CLI_IE_RG,
               :CLI_PRODUTOR_RURAL;
        if (CLI_END_UF = 'EX') then
        begin
            /* Abroad: the country of a city of that name registered under "EX", if any. */
            CLI_END_CODPAIS = (select first 1 C.CID_PAIS from TBCIDADE C
                                where C.CID_UF = 'EX'
                                  and upper(trim(C.CID_DESCRICAO)) = upper(trim(:CLI_END_CIDADE)));
            CLI_END_PAIS = upper(trim(CLI_END_CIDADE));
        end
        else if (CLI_END_UF is not null) then
        begin
            CLI_END_CODPAIS = 1058;
            CLI_END_PAIS = 'BRASIL';
        end

        TRP_RAZAO_SOCIAL = null;
        TRP_CNPJ_CPF = null;
        TRP_ENDERECO = null;
        TRP_END_CIDADE = null;
        TRP_END_UF = null;
        TRP_IE_RG = null;
        TRP_VEICULO_UF = null;
        TRP_VEICULO_RNTC = null;
        select T.TRA_RAZAOSOCIAL, FN_NFE_DIGITOS(T.TRA_CNPJCPF),
               trim(trim(coalesce(T.TRA_ENDERECO, '')) || iif(trim(coalesce(T.TRA_ENDNUMERO, ''))
                   = '', '', ', ' || trim(T.TRA_ENDNUMERO))),
               T.TRA_ENDCIDADE, upper(trim(T.TRA_ENDUF)), T.TRA_INSCESTRG
          from TBTRANSPORTADORA T where T.TRA_IDTRANSPORTADORA = :ID_TRANSPORTADORA
          into :TRP_RAZAO_SOCIAL, :TRP_CNPJ_CPF, :TRP_ENDERECO, :TRP_END_CIDADE, :TRP_END_UF,
               :TRP_IE_RG;

        select coalesce(sum(FN_NFE_APROX_TRIBUTOS(I.NFSI_IDPRODUTO, I.NFSI_IDCSTA,
                                                  I.NFSI_VLRTOTAL)), 0)
          from TBNFSAIDAITEM I
         where I.NFSI_SERIE = :PAR_SERIE and I.NFSI_IDNFSAIDA = :PAR_IDNFSAIDA
          into :VL_APROX_TRIBUTOS;
        suspend;
    end
end^

/* The product lines of a note, by line number, with every tax value as the editor stored it;
   the barcode is the product's first of multiplier 1 and at least 8 characters, the one whose
   GTIN the editor checks. PREFIX_GTIN_VALIDO is left to the reader, which checks the
   barcode's GS1 prefix against the one table of prefixes the programs keep. */
create procedure PR_NFELETRONICA_ITENS (PAR_IDNFSAIDA integer, PAR_SERIE integer)
returns (
    ID_ITEM integer, ID_PRODUTO integer, COMB_CODANP bigint, CCLASSTRIB varchar(6),
    CODIGO_BARRA varchar(14), PREFIX_GTIN_VALIDO varchar(1), DESCRICAO varchar(100),
    CODIGO_NCM varchar(100), CFOP varchar(10), UNIDADE varchar(6),
    QT_VENDIDA numeric(18, 4), VL_UNITARIO numeric(18, 4), VL_FRETE numeric(18, 4),
    VL_SEGURO numeric(18, 4), VL_OUTRAS numeric(18, 4), VL_DESCONTO numeric(18, 4),
    PEDIDO_NUMERO varchar(15), PEDIDO_ITEM varchar(6), CEST varchar(100), CBENEF varchar(10),
    TRIB_GTIN varchar(14), TRIB_UNID varchar(6), TRIB_QT numeric(18, 4), VL_TOTAL numeric(18, 4),
    OBSERVACAO varchar(500), UTILIZA_NUMERO_SERIE varchar(1), NUMEROS_SERIE varchar(4000),
    VL_APROX_TRIBUTOS numeric(18, 4),
    CST_A varchar(1), CST_B varchar(2), SN_CSOSN varchar(3), SN_PC_CREDITO numeric(18, 4),
    SN_VL_CREDITO numeric(18, 4), VL_BASE_ICMS numeric(18, 4), PC_ALIQUOTA_ICMS numeric(18, 4),
    VL_ICMS numeric(18, 4), PC_REDUCAO_ICMS numeric(18, 4), NFSI_VICMSDESON numeric(18, 4),
    NFSI_MOTDESICMS varchar(2), NFSI_INDDEDUZDESON varchar(1), VL_BASE_ICMS_ST numeric(18, 4),
    PC_ALIQUOTA_ST numeric(18, 4), VL_ICMS_ST numeric(18, 4), PC_MVA numeric(18, 4),
    PC_REDUCAO_ICMS_ST numeric(18, 4),
    V_ICMS_UF_DEST double precision, P_ICMS_INTER_PART double precision,
    V_BC_UF_DEST double precision, P_ICMS_INTER double precision, P_ICMS_UF_DEST double precision,
    V_ICMS_UF_REMET double precision, V_FCP_UF_DEST double precision,
    P_FCP_UF_DEST double precision,
    IPI_SITUACAO varchar(2), IPI_ENQUADRAMENTO varchar(3), IPI_VL_BASE numeric(18, 4),
    IPI_PC_ALIQUOTA numeric(18, 4), IPI_VL_IMPOSTO numeric(18, 4), IPI_PDEVOL numeric(18, 4),
    IPI_VDEVOL numeric(18, 4),
    PIS_VL_BASE numeric(18, 4), PIS_PC_ALIQUOTA numeric(18, 4), PIS_VL_IMPOSTO numeric(18, 4),
    PIS_SITUACAO varchar(2), COFINS_VL_BASE numeric(18, 4), COFINS_PC_ALIQUOTA numeric(18, 4),
    COFINS_VL_IMPOSTO numeric(18, 4), COFINS_SITUACAO varchar(2),
    II_VLBASECALCULO numeric(18, 4), II_VLDESPESAS numeric(18, 4), II_VLIMPOSTO numeric(18, 4),
    II_VLIOF numeric(18, 4),
    COMB_DESCANP varchar(200), COMB_UFCONSUMO varchar(2), COMB_CODIF varchar(21),
    COMB_QTFATURADA numeric(18, 4), COMB_CIDE_BC numeric(18, 4),
    COMB_CIDE_ALIQUOTA numeric(18, 4), COMB_CIDE_IMPOSTO numeric(18, 4),
    GAS_PGLP double precision, GAS_PGNN double precision, GAS_PGNI double precision,
    GAS_VPART double precision,
    ICMSRET_VBCSTDEST numeric(18, 4), ICMSRET_VICMSSTDEST numeric(18, 4),
    ICMSRET_VBCSTRET numeric(18, 4), ICMSRET_VICMSSTRET numeric(18, 4), ICMS_PST numeric(18, 4),
    ICMS_VICMSSUBSTITUTO numeric(18, 4),
    ARMA_TIPO varchar(1), ARMA_SERIE varchar(15), ARMA_CANO varchar(15), ARMA_DESCR varchar(256),
    VL_BC_IBSCBS numeric(18, 4), ALIQ_IBSUF numeric(18, 4), VL_IBSUF numeric(18, 4),
    ALIQ_IBSMUN numeric(18, 4), VL_IBSMUN numeric(18, 4), ALIQ_CBS numeric(18, 4),
    VL_CBS numeric(18, 4))
as
declare variable BASE_ICMS numeric(18, 4);
declare variable BASE_ST numeric(18, 4);
declare variable DEDUZ_DESON char(1);
declare variable ORIGEM smallint;
declare variable ALIQUOTA numeric(18, 4);
declare variable TEXTO varchar(100);
begin
    select E.EMP_INDDEDUZDESON from TBEMPRESA E where E.EMP_IDEMPRESA = 1 into :DEDUZ_DESON;
    for select I.NFSI_IDNFSAIDAITEM, I.NFSI_IDPRODUTO, coalesce(I.NFSI_COMB_CODANP, 0),
               coalesce(I.CCLASSTRIB, P.CCLASSTRIB),
               (select first 1 trim(B.EAN_CODEAN) from TBEAN B
                 where B.EAN_IDPRODUTO = I.NFSI_IDPRODUTO and B.EAN_MULTIPLICADOR = 1
                   and char_length(trim(B.EAN_CODEAN)) >= 8
                 order by B.EAN_CODEAN),
               P.PROD_DESCRICAO, P.PROD_CODNCM, I.NFSI_IDCFOP,
               I.NFSI_IDUNIDADE,
               I.NFSI_QUANTIDADE, I.NFSI_VLRUNITARIO, I.NFSI_FRETE, I.NFSI_SEGURO,
               I.NFSI_DESPESAS, I.NFSI_VLRDESCONTO, I.NFS_PEDIDO_NUMERO, I.NFS_PEDIDO_ITEM,
               I.NFSI_CEST, I.NFSI_CBENEF, I.NFSI_TRIB_GTIN, I.NFSI_TRIB_UNID,
               I.NFSI_TRIB_QT, I.NFSI_VLRTOTAL, I.NFSI_OBSERVACAO, P.PROD_UTILIZA_NUMSERIE,
               (select cast(list(trim(S.NUMERO_SERIE) || ', ', '') as varchar(4000))
                  from TBPRODUTO_NUMSERIE S
                 where S.ID_PRODUTO = I.NFSI_IDPRODUTO and S.ID_NFVENDA = I.NFSI_IDNFSAIDA
                   and trim(S.ID_NFVENDA_SERIE) = cast(I.NFSI_SERIE as varchar(3))),
               I.NFSI_IDCSTA,
               I.NFSI_IDCSTA, I.NFSI_IDCSTB, I.NFSI_SN_CSOSN, I.NFSI_SN_ALIQCREDITO,
               I.NFSI_SN_VLRCREDITO, I.NFSI_VLRBASEICMS, I.NFSI_VLRALIQUOTA, I.NFSI_VLRICMS,
               I.NFSI_BASEICMS, I.NFSI_VICMSDESON, I.NFSI_MOTDESICMS,
               I.NFSI_ST_VLRBASEICMS, I.NFSI_ST_ALIQUOTA, I.NFSI_ST_VLRICMS, I.NFSI_ST_PCMVA,
               I.NFSI_ST_BASECALC,
               I.NFSI_V_ICMS_UF_DEST, I.NFSI_P_ICMS_INTER_PART, I.NFSI_V_BC_UF_DEST,
               I.NFSI_P_ICMS_INTER, I.NFSI_P_ICMS_UF_DEST, I.NFSI_V_ICMS_UF_REMET,
               I.NFSI_V_FCP_UF_DEST, I.NFSI_P_FCP_UF_DEST,
               I.NFSI_IPI_SITUACAO, coalesce(nullif(trim(P.PROD_IPI_ENQ), ''), '999'),
               I.NFSI_IPI_VLRBASE, I.NFSI_IPI_ALIQUOTA, I.NFSI_IPI_VLRIMPOSTO, I.NFSI_IPI_PDEVOL,
               I.NFSI_IPI_VDEVOL,
               I.NFSI_PIS_VLRBASE, I.NFSI_PIS_ALIQUOTA, I.NFSI_PIS_VLRIMPOSTO,
               I.NFSI_PIS_SITUACAO, I.NFSI_COFINS_VLRBASE, I.NFSI_COFINS_ALIQUOTA,
               I.NFSI_COFINS_VLRIMPOSTO, I.NFSI_COFINS_SITUACAO,
               I.NFSI_II_VLBASECALCULO, I.NFSI_II_VLDESPESAS, I.NFSI_II_VLIMPOSTO,
               I.NFSI_II_VLIOF,
               (select A.DESCRICAO from TB_CODIGO_ANP A
                 where A.ID_CODIGO_ANP = I.NFSI_COMB_CODANP),
               I.NFSI_COMB_UFCONSUMO, I.NFSI_COMB_CODIF, I.NFSI_COMB_QTFATURADA,
               I.NFSI_COMB_CIDE_BC, I.NFSI_COMB_CIDE_ALIQUOTA, I.NFSI_COMB_CIDE_IMPOSTO,
               I.NFSI_GAS_PGLP, I.NFSI_GAS_PGNN, I.NFSI_GAS_PGNI, I.NFSI_GAS_VPART,
               I.NFSI_VBCSTDEST, I.NFSI_VICMSSTDEST, I.NFSI_VBCSTRET, I.NFSI_VICMSSTRET,
               I.NFSI_PST, I.NFSI_VICMSSUBSTITUTO,
               I.NFSI_ARMA_TIPO, I.NFSI_ARMA_SERIE, I.NFSI_ARMA_CANO, I.NFSI_ARMA_DESCR,
               I.VL_BC_IBSCBS, I.ALIQ_IBSUF, I.VL_IBSUF, I.ALIQ_IBSMUN, I.VL_IBSMUN,
               I.ALIQ_CBS, I.VL_CBS
          from TBNFSAIDAITEM I
          left join TBPRODUTO P on P.PROD_IDPRODUTO = I.NFSI_IDPRODUTO
         where I.NFSI_IDNFSAIDA = :PAR_IDNFSAIDA and I.NFSI_SERIE = :PAR_SERIE
         order by I.NFSI_IDNFSAIDAITEM
          into :ID_ITEM, :ID_PRODUTO, :COMB_CODANP,
               :CCLASSTRIB,
               :CODIGO_BARRA,
               :DESCRICAO, :CODIGO_NCM, :CFOP,
               :UNIDADE,
               :QT_VENDIDA, :VL_UNITARIO, :VL_FRETE, :VL_SEGURO,
               :VL_OUTRAS, :VL_DESCONTO, :PEDIDO_NUMERO, :PEDIDO_ITEM,
               :CEST, :CBENEF, :TRIB_GTIN, :TRIB_UNID,
               :TRIB_QT, :VL_TOTAL, :OBSERVACAO, :UTILIZA_NUMERO_SERIE,
               :NUMEROS_SERIE,
               :ORIGEM,
               :CST_A, :CST_B, :SN_CSOSN, :SN_PC_CREDITO,
               :SN_VL_CREDITO, :VL_BASE_ICMS, :PC_ALIQUOTA_ICMS, :VL_ICMS,
               :BASE_ICMS, :NFSI_VICMSDESON, :NFSI_MOTDESICMS,
               :VL_BASE_ICMS_ST, :PC_ALIQUOTA_ST, :VL_ICMS_ST, :PC_MVA,
               :BASE_ST,
               :V_ICMS_UF_DEST, :P_ICMS_INTER_PART, :V_BC_UF_DEST,
               :P_ICMS_INTER, :P_ICMS_UF_DEST, :V_ICMS_UF_REMET,
               :V_FCP_UF_DEST, :P_FCP_UF_DEST,
               :IPI_SITUACAO, :IPI_ENQUADRAMENTO,
               :IPI_VL_BASE, :IPI_PC_ALIQUOTA, :IPI_VL_IMPOSTO, :IPI_PDEVOL,
               :IPI_VDEVOL,
               :PIS_VL_BASE, :PIS_PC_ALIQUOTA, :PIS_VL_IMPOSTO,
               :PIS_SITUACAO, :COFINS_VL_BASE, :COFINS_PC_ALIQUOTA,
               :COFINS_VL_IMPOSTO, :COFINS_SITUACAO,
               :II_VLBASECALCULO, :II_VLDESPESAS, :II_VLIMPOSTO,
               :II_VLIOF,
               :COMB_DESCANP,
               :COMB_UFCONSUMO, :COMB_CODIF, :COMB_QTFATURADA,
               :COMB_CIDE_BC, :COMB_CIDE_ALIQUOTA, :COMB_CIDE_IMPOSTO,
               :GAS_PGLP, :GAS_PGNN, :GAS_PGNI, :GAS_VPART,
               :ICMSRET_VBCSTDEST, :ICMSRET_VICMSSTDEST, :ICMSRET_VBCSTRET, :ICMSRET_VICMSSTRET,
               :ICMS_PST, :ICMS_VICMSSUBSTITUTO,
               :ARMA_TIPO, :ARMA_SERIE, :ARMA_CANO, :ARMA_DESCR,
               :VL_BC_IBSCBS, :ALIQ_IBSUF, :VL_IBSUF, :ALIQ_IBSMUN, :VL_IBSMUN,
               :ALIQ_CBS, :VL_CBS do
    begin
        NFSI_INDDEDUZDESON = DEDUZ_DESON;
        /* The NCM's and the CEST's digits and letters as FN_NFE_DIGITOS gives them, at once
           when only dots, dashes, slashes or spaces are to go. */
        TEXTO = upper(coalesce(CODIGO_NCM, ''));
        CODIGO_NCM = replace(replace(replace(replace(TEXTO, '.', ''), '-', ''), '/', ''), ' ', '');
        if (not (CODIGO_NCM similar to '[0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ]*')) then
            CODIGO_NCM = FN_NFE_DIGITOS(TEXTO);
        TEXTO = upper(coalesce(CEST, ''));
        CEST = replace(replace(replace(replace(TEXTO, '.', ''), '-', ''), '/', ''), ' ', '');
        if (not (CEST similar to '[0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ]*')) then
            CEST = FN_NFE_DIGITOS(TEXTO);
        /* The approximate taxes of the line, as FN_NFE_APROX_TRIBUTOS reckons them from the
           product's NCM and the line's origin and total. */
        ALIQUOTA = 0;
        if (char_length(CODIGO_NCM) = 8) then
            select first 1 iif(:ORIGEM in (1, 2, 3, 8), coalesce(T.ALI_IMPORTADO, 0),
                               coalesce(T.ALI_NACIONAL, 0))
                           + coalesce(T.ALI_ESTADUAL, 0) + coalesce(T.ALI_MUNICIPAL, 0)
              from TB_IBPT T
             where T.CODIGO = substring(:CODIGO_NCM from 1 for 2) || '.'
                   || substring(:CODIGO_NCM from 3 for 2) || '.'
                   || substring(:CODIGO_NCM from 5 for 2) || '.'
                   || substring(:CODIGO_NCM from 7 for 1) || '.'
                   || substring(:CODIGO_NCM from 8 for 1)
               and T.TABELA = 0 and T.EX = ''
              into :ALIQUOTA;
        VL_APROX_TRIBUTOS = coalesce(VL_TOTAL, 0) * coalesce(ALIQUOTA, 0) / 100;
        /* The line keeps the share of the base (100 for no reduction); the document carries
           the reduction. */
        PC_REDUCAO_ICMS = iif(BASE_ICMS > 0 and BASE_ICMS < 100, 100 - BASE_ICMS, 0);
        PC_REDUCAO_ICMS_ST = iif(BASE_ST > 0 and BASE_ST < 100, 100 - BASE_ST, 0);
        PREFIX_GTIN_VALIDO = null;
        suspend;
    end
end^

/* The additions of the note's import declaration. */
create procedure PR_NFELETRONICA_DI_ADICOES (PAR_SERIE integer, PAR_IDNFSAIDA integer)
returns (NUMERO_ADICAO integer, SEQUENCIAL integer, CODIGO_FABRICANTE varchar(60),
    VL_DESCONTO numeric(18, 4))
as
begin
    for select A.NUMERO_ADICAO, A.SEQUENCIAL, A.CODIGO_FABRICANTE, A.VL_DESCONTO
          from TBNFSAIDA_DI_ADICOES A
         where A.NF_SERIE = :PAR_SERIE and A.NF_ID = :PAR_IDNFSAIDA
         order by A.NUMERO_ADICAO, A.SEQUENCIAL
          into :NUMERO_ADICAO, :SEQUENCIAL, :CODIGO_FABRICANTE, :VL_DESCONTO do
        suspend;
end^

/* The service lines of a note: the product's description, unit, service item and CFOP, one
   unit of the line's total, its ISSQN in the company's city under the normal regime, and PIS
   and COFINS on the total at the company's rates (CST 01 when taxed, else 07). */
create procedure PR_NFELETRONICA_SERVICOS (PAR_SERIE integer, PAR_IDNFSAIDA integer)
returns (ID_PRODUTO integer, ID_ITEM integer, CFOP varchar(10), DESCRICAO varchar(100),
    UNIDADE varchar(6), QUANTIDADE numeric(18, 4), VL_UNITARIO numeric(18, 4),
    VL_TOTAL numeric(18, 4), OBSERVACAO varchar(500), TRIBUTACAO varchar(1),
    ISSQN_VLBC numeric(18, 4), ISSQN_PCIMPOSTO numeric(18, 4), ISSQN_VLIMPOSTO numeric(18, 4),
    COD_CIDADE integer, TIPO_SERVICO varchar(5), PIS_VLBASE numeric(18, 4),
    PIS_ALIQUOTA numeric(18, 4), PIS_VLIMPOSTO numeric(18, 4), PIS_SITUACAO varchar(2),
    COFINS_VLBASE numeric(18, 4), COFINS_ALIQUOTA numeric(18, 4),
    COFINS_VLIMPOSTO numeric(18, 4), COFINS_SITUACAO varchar(2))
as
declare variable TIPO integer;
declare variable ALIQ_PIS numeric(18, 4);
declare variable ALIQ_COFINS numeric(18, 4);
begin
    select first 1 FN_NFE_CIDADE_IBGE(E.EMP_CIDADE, E.EMP_UF), coalesce(E.EMP_ALIQPIS, 0),
           coalesce(E.EMP_ALIQCOFINS, 0)
      from TBEMPRESA E where E.EMP_IDEMPRESA = 1
      into :COD_CIDADE, :ALIQ_PIS, :ALIQ_COFINS;
    for select S.NFSS_IDPRODUTO, S.NFSS_IDNFSSERVICO, P.PROD_CFOP, P.PROD_DESCRICAO,
               P.PROD_IDUNIDADE, coalesce(S.NFSS_VLTOTAL, 0), coalesce(S.NFSS_ISSQN_VLBC, 0),
               coalesce(S.NFSS_ISSQN_VLIMPOSTO, 0), P.PROD_IDTIPOSERVICO,
               coalesce(S.NFSS_PIS_VLIMPOSTO, 0), coalesce(S.NFSS_COFINS_VLIMPOSTO, 0)
          from TBNFSAIDASERVICO S
          left join TBPRODUTO P on P.PROD_IDPRODUTO = S.NFSS_IDPRODUTO
         where S.NFSS_SERIE = :PAR_SERIE and S.NFSS_IDNFSAIDA = :PAR_IDNFSAIDA
         order by S.NFSS_IDNFSSERVICO
          into :ID_PRODUTO, :ID_ITEM, :CFOP, :DESCRICAO, :UNIDADE, :VL_TOTAL, :ISSQN_VLBC,
               :ISSQN_VLIMPOSTO, :TIPO, :PIS_VLIMPOSTO, :COFINS_VLIMPOSTO do
    begin
        QUANTIDADE = 1;
        VL_UNITARIO = VL_TOTAL;
        OBSERVACAO = null;
        TRIBUTACAO = 'N';
        ISSQN_PCIMPOSTO = iif(ISSQN_VLBC > 0, ISSQN_VLIMPOSTO * 100 / ISSQN_VLBC, 0);
        /* The service list item "gg.ss" of a subitem code (group times 100 plus subitem). */
        TIPO_SERVICO = iif(TIPO > 99, lpad(cast(TIPO / 100 as varchar(3)), 2, '0') || '.'
                           || lpad(cast(mod(TIPO, 100) as varchar(2)), 2, '0'), null);
        PIS_SITUACAO = iif(PIS_VLIMPOSTO > 0, '01', '07');
        PIS_VLBASE = iif(PIS_VLIMPOSTO > 0, VL_TOTAL, 0);
        PIS_ALIQUOTA = iif(PIS_VLIMPOSTO > 0, ALIQ_PIS, 0);
        COFINS_SITUACAO = iif(COFINS_VLIMPOSTO > 0, '01', '07');
        COFINS_VLBASE = iif(COFINS_VLIMPOSTO > 0, VL_TOTAL, 0);
        COFINS_ALIQUOTA = iif(COFINS_VLIMPOSTO > 0, ALIQ_COFINS, 0);
        suspend;
    end
end^

/* The instalments of the note, by due date. */
create procedure PR_NFELETRONICA_DUPLICATAS (SERIE integer, NOTA integer)
returns (NUMERO_DOCUMENTO varchar(20), DT_VENCIMENTO timestamp, VALOR numeric(18, 4))
as
begin
    for select D.NUMERO_DOCUMENTO, D.DT_VENCIMENTO, D.VALOR from TBNFSAIDADUPLICATA D
         where D.SERIE = :SERIE and D.ID_NFSAIDA = :NOTA
         order by D.DT_VENCIMENTO, D.NUMERO_DOCUMENTO
          into :NUMERO_DOCUMENTO, :DT_VENCIMENTO, :VALOR do
        suspend;
end^

/* The NF-e and NFC-e the note references by key. */
create procedure PR_NFELETRONICA_NFREFERENCIADA (PAR_SERIE integer, PAR_IDNFSAIDA integer)
returns (CHAVE varchar(44))
as
begin
    for select trim(R.CHAVE) from TBNFSAIDA_NFEREFERENCIADA R
         where R.SERIE = :PAR_SERIE and R.ID_NFSAIDA = :PAR_IDNFSAIDA
         order by R.CHAVE
          into :CHAVE do
        suspend;
end^

/* The paper notes of model 1 the note references. */
create procedure PR_NFELETRONICA_NFREF_MOD1 (PAR_SERIE integer, PAR_IDNFSAIDA integer)
returns (UF varchar(2), DT_EMISSAO timestamp, CNPJ varchar(100), SERIE integer,
    NUMERO integer)
as
begin
    for select upper(trim(M.UF)), M.DT_EMISSAO, FN_NFE_DIGITOS(M.CNPJ), M.SERIE, M.NUMERO
          from TBNFSAIDA_NFEREFERENCIADA_M M
         where M.NFS_SERIE = :PAR_SERIE and M.NFS_IDNFSAIDA = :PAR_IDNFSAIDA
         order by M.SERIE, M.NUMERO
          into :UF, :DT_EMISSAO, :CNPJ, :SERIE, :NUMERO do
        suspend;
end^

/* The coupons whose items the note carries, each with the key of its uncancelled NFC-e when
   it has one; then the coupon the note's header references, unless already listed. */
create procedure PR_NFELETRONICA_CUPONS (PAR_SERIE integer, PAR_IDNFSAIDA integer)
returns (CHAVE_NFE varchar(44), ECF integer, COO integer)
as
declare variable REF_CHAVE varchar(44);
declare variable REF_ECF integer;
declare variable REF_COO integer;
declare variable LISTADO smallint;
begin
    for select (select first 1 trim(C.DFE_CHAVE) from TBCUPOMFISCAL C
                 where C.CUF_ECF = P.ECF and C.CUF_COOCUPOM = P.COO
                   and coalesce(C.CUF_CANCELADO, 'N') <> 'S'
                   and char_length(trim(coalesce(C.DFE_CHAVE, ''))) = 44),
               P.ECF, P.COO
          from TBNFSAIDA_CUPOM P
         where P.SERIE = :PAR_SERIE and P.ID_NFSAIDA = :PAR_IDNFSAIDA
         order by P.ECF, P.COO
          into :CHAVE_NFE, :ECF, :COO do
        suspend;
    select nullif(trim(N.NFS_REF_CHAVE), ''), N.NFS_REF_ECF, N.NFS_REF_COO from TBNFSAIDA N
     where N.NFS_SERIE = :PAR_SERIE and N.NFS_IDNFSAIDA = :PAR_IDNFSAIDA
      into :REF_CHAVE, :REF_ECF, :REF_COO;
    if (REF_CHAVE is null and (coalesce(REF_ECF, 0) < 1 or coalesce(REF_COO, 0) < 1)) then
        exit;
    LISTADO = 0;
    if (exists(select 1 from TBNFSAIDA_CUPOM P
                where P.SERIE = :PAR_SERIE and P.ID_NFSAIDA = :PAR_IDNFSAIDA
                  and P.ECF = :REF_ECF and P.COO = :REF_COO)) then
        LISTADO = 1;
    if (LISTADO = 0) then
    begin
        CHAVE_NFE = REF_CHAVE;
        ECF = REF_ECF;
        COO = REF_COO;
        suspend;
    end
end^

set term ; ^

/* The outgoing notes' fiscal entries the bookkeeping check reads (declared with finance's
   report): the emitted outgoing notes whose day (the exit day, else the emission day) lies in
   the period, their lines added up per note, CFOP and ICMS rate. The accounting value is the
   lines' total with freight, insurance, other costs, ST and IPI; exempt or untaxed lines (CST
   40 and 41, CSOSN 103, 300 and 400) count as exempt, and what is neither base nor exempt as
   other. SERVICO "S": the notes' services instead, one row per note, with the ISS base, tax
   and effective rate and no CFOP. */
set term ^ ;

create or alter procedure PR_LANCAMENTOS_SAIDAS (INICIO date, FIM date, SERVICO char(1))
returns (ID_NF integer, DT_REFERENCIA date, A_PRAZO char(1), NUMERO integer,
    SERIE varchar(3), TIPO_DOCUMENTO varchar(10), CFOP integer, ESPECIE char(3),
    ALIQUOTA numeric(18,4), VL_CONTABIL numeric(18,4), VL_ICMS_BC numeric(18,4),
    VL_ICMS_IMPOSTO numeric(18,4), VL_ISENTAS numeric(18,4), VL_ST numeric(18,4),
    VL_OUTRAS numeric(18,4))
as
begin
    if (coalesce(SERVICO, 'N') = 'S') then
    begin
        for select N.NFS_IDNFSAIDA, coalesce(N.NFS_DTSAIDA, cast(N.NFS_DTEMISSAO as date)),
                   coalesce(N.NFS_APRAZO, 'N'), N.NFS_IDNFSAIDA, cast(N.NFS_SERIE as varchar(3)),
                   N.NFS_IDTIPODOCUMENTO,
                   sum(coalesce(S.NFSS_VLTOTAL, 0)), sum(coalesce(S.NFSS_ISSQN_VLBC, 0)),
                   sum(coalesce(S.NFSS_ISSQN_VLIMPOSTO, 0))
              from TBNFSAIDA N
              join TBNFSAIDASERVICO S
                on S.NFSS_SERIE = N.NFS_SERIE and S.NFSS_IDNFSAIDA = N.NFS_IDNFSAIDA
             where N.NFS_SITUACAO = 'E' and N.NFS_TIPO = 'S'
               and coalesce(N.NFS_DTSAIDA, cast(N.NFS_DTEMISSAO as date))
                   between :INICIO and :FIM
             group by 1, 2, 3, 4, 5, 6
              into :ID_NF, :DT_REFERENCIA, :A_PRAZO, :NUMERO, :SERIE, :TIPO_DOCUMENTO,
                   :VL_CONTABIL, :VL_ICMS_BC, :VL_ICMS_IMPOSTO do
        begin
            CFOP = null;
            ESPECIE = iif(TIPO_DOCUMENTO = '55', 'NFE', 'NF');
            ALIQUOTA = iif(VL_ICMS_BC > 0, round(VL_ICMS_IMPOSTO * 100 / VL_ICMS_BC, 2), 0);
            VL_ISENTAS = 0;
            VL_ST = 0;
            VL_OUTRAS = maxvalue(VL_CONTABIL - VL_ICMS_BC, 0);
            suspend;
        end
        exit;
    end
    for select N.NFS_IDNFSAIDA, coalesce(N.NFS_DTSAIDA, cast(N.NFS_DTEMISSAO as date)),
               coalesce(N.NFS_APRAZO, 'N'), N.NFS_IDNFSAIDA, cast(N.NFS_SERIE as varchar(3)),
               N.NFS_IDTIPODOCUMENTO, I.NFSI_IDCFOP, coalesce(I.NFSI_VLRALIQUOTA, 0),
               sum(coalesce(I.NFSI_VLRTOTAL, 0) + coalesce(I.NFSI_FRETE, 0)
                   + coalesce(I.NFSI_SEGURO, 0) + coalesce(I.NFSI_DESPESAS, 0)
                   + coalesce(I.NFSI_ST_VLRICMS, 0) + coalesce(I.NFSI_IPI_VLRIMPOSTO, 0)),
               sum(coalesce(I.NFSI_VLRBASEICMS, 0)), sum(coalesce(I.NFSI_VLRICMS, 0)),
               sum(iif(I.NFSI_IDCSTB in ('40', '41') or I.NFSI_SN_CSOSN in ('103', '300', '400'),
                   coalesce(I.NFSI_VLRTOTAL, 0) + coalesce(I.NFSI_FRETE, 0)
                   + coalesce(I.NFSI_SEGURO, 0) + coalesce(I.NFSI_DESPESAS, 0)
                   + coalesce(I.NFSI_ST_VLRICMS, 0) + coalesce(I.NFSI_IPI_VLRIMPOSTO, 0), 0)),
               sum(coalesce(I.NFSI_ST_VLRICMS, 0))
          from TBNFSAIDA N
          join TBNFSAIDAITEM I on I.NFSI_SERIE = N.NFS_SERIE and I.NFSI_IDNFSAIDA = N.NFS_IDNFSAIDA
         where N.NFS_SITUACAO = 'E' and N.NFS_TIPO = 'S'
           and coalesce(N.NFS_DTSAIDA, cast(N.NFS_DTEMISSAO as date)) between :INICIO and :FIM
         group by 1, 2, 3, 4, 5, 6, 7, 8
          into :ID_NF, :DT_REFERENCIA, :A_PRAZO, :NUMERO, :SERIE, :TIPO_DOCUMENTO, :CFOP,
               :ALIQUOTA, :VL_CONTABIL, :VL_ICMS_BC, :VL_ICMS_IMPOSTO, :VL_ISENTAS, :VL_ST do
    begin
        ESPECIE = iif(TIPO_DOCUMENTO = '55', 'NFE', 'NF');
        VL_OUTRAS = maxvalue(VL_CONTABIL - VL_ICMS_BC - VL_ISENTAS, 0);
        suspend;
    end
end^

set term ; ^

/* The natures of operation the outgoing-note editor offers for a series and a type: the
   distinct natures of the earlier notes of that series and type, the most recently issued
   first (a blank nature is left out). */
set term ^ ;

create or alter procedure PR_NFSAIDA_NATUREZA_CONS (SERIE integer, TIPO char(1))
returns (DESCRICAO varchar(60))
as
declare variable ULTIMA timestamp;
begin
    for select trim(N.NFS_NATUREZAOPERACAO), max(N.NFS_DTEMISSAO)
          from TBNFSAIDA N
         where N.NFS_SERIE = :SERIE and N.NFS_TIPO = :TIPO
           and trim(coalesce(N.NFS_NATUREZAOPERACAO, '')) <> ''
         group by 1
         order by 2 desc nulls last, 1
          into :DESCRICAO, :ULTIMA
    do
        suspend;
end^

set term ; ^

/* The record of an NF-e attempt and of its answer on the note's row: without a protocol the
   lot, key, numeric code and signed XML of the attempt; with one, also the protocol and its
   date-time. An empty XML leaves the stored one (an answer read without its document). */
set term ^ ;

create or alter procedure PR_NFELETRONICA_FECHAR (NUMERO integer, SERIE integer, LOTE bigint,
    CHAVE varchar(44) character set none, PROTOCOLO varchar(20) character set none,
    RECEBIDO timestamp, CNF integer, XML blob sub_type binary)
as
begin
    update TBNFSAIDA set NFS_NFE_LOTE = :LOTE,
        NFS_NFE_CHAVE = nullif(trim(:CHAVE), ''),
        NFS_NFE_CNF = coalesce(:CNF, NFS_NFE_CNF),
        NFS_NFE_XML = iif(:XML is null, NFS_NFE_XML, :XML),
        NFS_NFE_PROTOCOLO = iif(trim(coalesce(:PROTOCOLO, '')) = '', NFS_NFE_PROTOCOLO,
            trim(:PROTOCOLO)),
        NFS_NFE_DTHR_PROTOCOLO = iif(trim(coalesce(:PROTOCOLO, '')) = '',
            NFS_NFE_DTHR_PROTOCOLO, :RECEBIDO)
     where NFS_IDNFSAIDA = :NUMERO and NFS_SERIE = :SERIE;
end^

/* The cancellation of an authorised note: the note's row and its stored XML stay as they are;
   the cancellation protocol is kept with its event. */
create or alter procedure PR_NFELETRONICA_CANCELAR (NUMERO integer, SERIE integer,
    PROTOCOLO varchar(20) character set none, RECEBIDO timestamp, XML blob sub_type binary)
as
begin
    if (not exists(select 1 from TBNFSAIDA where NFS_IDNFSAIDA = :NUMERO and
                   NFS_SERIE = :SERIE)) then
        exit;
end^

set term ; ^
