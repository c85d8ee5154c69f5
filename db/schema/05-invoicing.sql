/* Outgoing invoices: the outgoing note (TBNFSAIDA), its product lines (TBNFSAIDAITEM), its
   details and the NF-e configuration row. Money, quantities and rates are NUMERIC(18,4); XML
   columns are binary blobs so that their UTF-8 bytes stay as signed. A note is keyed by its
   series and its number within the series. NFS_SITUACAO: "A" open, "E" emitted, "D" denied,
   "C" cancelled. A note made from a sale (NFS_MODULO_ORIGEM 'VENDA', NFS_IDORIGEM the sale)
   may reference a coupon by its access key or by ECF and COO. */

create table TBNFSAIDA (
    NFS_IDNFSAIDA integer not null,
    NFS_SERIE integer not null,
    NFS_SITUACAO char(1) default 'A',
    NFS_TIPO char(1) default 'S',
    NFS_IDTIPODOCUMENTO varchar(2) default '55',
    NFS_APRAZO char(1) default 'N',
    NFS_FINALIDADE char(1) default 'N',
    NFS_NATUREZAOPERACAO varchar(60),
    NFS_IDCLIENTE integer,
    NFS_DTEMISSAO timestamp,
    NFS_DTSAIDA date,
    NFS_HRSAIDA time,
    NFS_BSICMSIPI char(1),
    NFS_BSICMSFRETE char(1),
    NFS_BSICMSDESPESAS char(1),
    NFS_BSICMSSEGURO char(1),
    NFS_VLRBASEICMS numeric(18, 4) default 0,
    NFS_VLRICMS numeric(18, 4) default 0,
    NFS_VLRBASEST numeric(18, 4) default 0,
    NFS_VLRST numeric(18, 4) default 0,
    NFS_VLRIPI numeric(18, 4) default 0,
    NFS_VLRPIS numeric(18, 4),
    NFS_VLRCOFINS numeric(18, 4),
    NFS_IRRF_ALIQUOTA numeric(18, 4) default 0,
    NFS_IRRF_BC numeric(18, 4) default 0,
    NFS_IRRF_VLIMPOSTO numeric(18, 4) default 0,
    NFS_ISSQN_VLBC numeric(18, 4) default 0,
    NFS_ISSQN_VLSERVICO numeric(18, 4) default 0,
    NFS_ISSQN_VLISS numeric(18, 4) default 0,
    NFS_ISSQN_VLPIS numeric(18, 4) default 0,
    NFS_ISSQN_VLCOFINS numeric(18, 4) default 0,
    NFS_VLRFRETE numeric(18, 4) default 0,
    NFS_VLRSEGURO numeric(18, 4) default 0,
    NFS_VLRDESPESA numeric(18, 4) default 0,
    NFS_VLRDESCONTO numeric(18, 4) default 0,
    NFS_VLRPRODUTO numeric(18, 4) default 0,
    NFS_VLRNOTAFISCAL numeric(18, 4) default 0,
    NFS_DTVENCFATURA date,
    NFS_IDTRANSPORTADORA integer,
    NFS_TPFRETE char(1) default 'S',
    NFS_TCARPLACA varchar(8),
    NFS_VOLQUANTIDADE integer default 0,
    NFS_VOLESPECIE varchar(60),
    NFS_VOLMARCA varchar(60),
    NFS_VOLNUMERO varchar(60),
    NFS_VOLPESOBRUTO numeric(18, 4) default 0,
    NFS_VOLPESOBRUUNID varchar(6),
    NFS_VOLPESOLIQUIDO numeric(18, 4) default 0,
    NFS_VOLPESOLIQUNID varchar(6),
    NFS_COMPLEMENTO varchar(5000),
    NFS_OBSERVACAO varchar(2000),
    NFS_IDPARCELAMENTO integer,
    NFS_NFE_TIPOEMISSAO char(1) default 'N',
    NFS_NFE_SCAN_DTHR timestamp,
    NFS_NFE_SCAN_JUSTIF varchar(256),
    NFS_VL_CREDITO_SN numeric(18, 4) default 0,
    NFS_NFE_CNF integer default 0,
    NFS_IDVENDEDOR integer,
    NFS_VLRII numeric(18, 4) default 0,
    NFS_DI_NUMERO varchar(15),
    NFS_DI_DT_REGISTRO date,
    NFS_DI_DESEMBARACO_LOCAL varchar(60),
    NFS_DI_DESEMBARACO_UF varchar(2),
    NFS_DI_DESEMBARACO_DATA date,
    NFS_DI_CODIGO_EXPORTADOR varchar(60),
    NFS_GERA_FINANCEIRO char(1) default 'S',
    NFS_CONSUMIDORFINAL char(1) default '0',
    NFS_VLRFCP numeric(18, 4) default 0,
    NFS_VLRICMSUFDEST numeric(18, 4) default 0,
    NFS_VLRICMSUFREMET numeric(18, 4) default 0,
    NFS_MODULO_ORIGEM varchar(20),
    NFS_SPEDFISCAL char(1) default 'S',
    NFS_SPEDCONTRIBUICOES char(1) default 'S',
    NFS_IPI_VDEVOL numeric(18, 4) default 0,
    NFS_EXPORTA_UF_EMBARQUE varchar(2),
    NFS_EXPORTA_LOCAL_EMBARQUE varchar(60),
    NFS_DESTINO smallint default 0,
    NFS_INDPRESENCA smallint default 0,
    ENTREGA_RAZAOSOCIAL varchar(60),
    ENTREGA_CNPJCPF varchar(18),
    ENTREGA_INSCESTRG varchar(18),
    ENTREGA_ENDERECO varchar(60),
    ENTREGA_NUMERO varchar(60),
    ENTREGA_COMPLEMENTO varchar(60),
    ENTREGA_BAIRRO varchar(60),
    ENTREGA_CIDADE varchar(60),
    ENTREGA_UF varchar(2),
    ENTREGA_CEP varchar(9),
    ENTREGA_FONE varchar(14),
    ENTREGA_EMAIL varchar(60),
    RETIRADA_RAZAOSOCIAL varchar(60),
    RETIRADA_CNPJCPF varchar(18),
    RETIRADA_INSCESTRG varchar(18),
    RETIRADA_ENDERECO varchar(60),
    RETIRADA_NUMERO varchar(60),
    RETIRADA_COMPLEMENTO varchar(60),
    RETIRADA_BAIRRO varchar(60),
    RETIRADA_CIDADE varchar(60),
    RETIRADA_UF varchar(2),
    RETIRADA_CEP varchar(9),
    RETIRADA_FONE varchar(14),
    RETIRADA_EMAIL varchar(60),
    NF_VL_ICMS_DESON numeric(18, 4) default 0,
    VL_BC_IBSCBS numeric(18, 4),
    VL_IBSUF numeric(18, 4),
    VL_IBSMUN numeric(18, 4),
    VL_CBS numeric(18, 4),
    NFS_IDORIGEM integer,
    NFS_REF_CHAVE varchar(44),
    NFS_REF_ECF integer,
    NFS_REF_COO integer,
    /* Written by the emission routines only. */
    NFS_NFE_CHAVE varchar(44),
    NFS_NFE_LOTE bigint,
    NFS_NFE_STATUS_CODIGO integer,
    NFS_NFE_STATUS_DESCRICAO varchar(300),
    NFS_NFE_PROTOCOLO varchar(20),
    NFS_NFE_DTHR_PROTOCOLO timestamp,
    NFS_NFE_XML blob sub_type binary,
    constraint PK_TBNFSAIDA primary key (NFS_IDNFSAIDA, NFS_SERIE),
    constraint UK_TBNFSAIDA_CHAVE unique (NFS_NFE_CHAVE)
);

create index IDX_TBNFSAIDA_EMISSAO on TBNFSAIDA (NFS_DTEMISSAO);
/* The outgoing-note list reads the newest numbers first, one batch at a time. */
create descending index IDX_TBNFSAIDA_LISTA on TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE);
create index IDX_TBNFSAIDA_CLIENTE on TBNFSAIDA (NFS_IDCLIENTE);
create index IDX_TBNFSAIDA_REF_CHAVE on TBNFSAIDA (NFS_REF_CHAVE);
/* The note made from a sale or another document, found from its origin (the sales base of the
   ABC curve and the product history leave out sales whose note refers to a coupon). */
create index IDX_TBNFSAIDA_ORIGEM on TBNFSAIDA (NFS_IDORIGEM);

create table TBNFSAIDAITEM (
    NFSI_IDNFSAIDA integer not null,
    NFSI_SERIE integer not null,
    NFSI_IDNFSAIDAITEM integer not null,
    NFSI_ITEM_ORIGEM_DEV integer,
    NFSI_IDPRODUTO integer,
    NFSI_IDUNIDADE varchar(3),
    NFSI_QUANTIDADE numeric(18, 4) default 0,
    NFSI_VLRUNITARIO numeric(18, 4) default 0,
    NFSI_VLRDESCONTO numeric(18, 4) default 0,
    NFSI_FRETE numeric(18, 4) default 0,
    NFSI_SEGURO numeric(18, 4) default 0,
    NFSI_DESPESAS numeric(18, 4) default 0,
    NFSI_VLRTOTAL numeric(18, 4) default 0,
    NFSI_IDCFOP integer,
    NFSI_IDCSTA smallint,
    NFSI_IDCSTB char(2),
    NFSI_VLRALIQUOTA numeric(18, 4) default 0,
    NFSI_BASEICMS numeric(18, 4) default 0,
    NFSI_VLRBASEICMS numeric(18, 4) default 0,
    NFSI_VLRICMS numeric(18, 4) default 0,
    NFSI_SN_CSOSN char(3),
    NFSI_SN_ALIQCREDITO numeric(18, 4) default 0,
    NFSI_SN_VLRCREDITO numeric(18, 4) default 0,
    NFSI_ST_ALIQUOTA numeric(18, 4) default 0,
    NFSI_ST_PCMVA numeric(18, 4) default 0,
    NFSI_ST_PCADICIONADO numeric(18, 4) default 0,
    NFSI_ST_BASECALC numeric(18, 4) default 0,
    NFSI_ST_VLRBASEICMS numeric(18, 4) default 0,
    NFSI_ST_VLRICMS numeric(18, 4) default 0,
    NFSI_IPI_SITUACAO char(2),
    NFSI_IPI_ALIQUOTA numeric(18, 4) default 0,
    NFSI_IPI_VLRBASE numeric(18, 4) default 0,
    NFSI_IPI_VLRIMPOSTO numeric(18, 4) default 0,
    NFSI_PIS_SITUACAO char(2),
    NFSI_PIS_ALIQUOTA numeric(18, 4) default 0,
    NFSI_PIS_VLRBASE numeric(18, 4) default 0,
    NFSI_PIS_VLRIMPOSTO numeric(18, 4) default 0,
    NFSI_COFINS_SITUACAO char(2),
    NFSI_COFINS_ALIQUOTA numeric(18, 4) default 0,
    NFSI_COFINS_VLRBASE numeric(18, 4) default 0,
    NFSI_COFINS_VLRIMPOSTO numeric(18, 4) default 0,
    NFSI_OBSERVACAO varchar(500),
    NFS_PEDIDO_NUMERO varchar(15),
    NFS_PEDIDO_ITEM varchar(6),
    NFSI_PIS_IDNATUREZA_RECEITA integer,
    NFSI_COFINS_IDNATUREZA_RECEITA integer,
    NFSI_II_VLBASECALCULO numeric(18, 4) default 0,
    NFSI_II_VLDESPESAS numeric(18, 4) default 0,
    NFSI_II_VLIMPOSTO numeric(18, 4) default 0,
    NFSI_II_VLIOF numeric(18, 4) default 0,
    NFSI_COMB_CODANP bigint,
    NFSI_COMB_CODIF varchar(21),
    NFSI_COMB_QTFATURADA numeric(18, 4) default 0,
    NFSI_COMB_UFCONSUMO varchar(2),
    NFSI_COMB_CIDE_BC numeric(18, 4) default 0,
    NFSI_COMB_CIDE_ALIQUOTA numeric(18, 4) default 0,
    NFSI_COMB_CIDE_IMPOSTO numeric(18, 4) default 0,
    NFSI_CUPOM_ECF integer,
    NFSI_CUPOM_COO integer,
    NFSI_CEST varchar(9),
    NFSI_V_BC_UF_DEST numeric(18, 4) default 0,
    NFSI_P_FCP_UF_DEST numeric(18, 4) default 0,
    NFSI_P_ICMS_UF_DEST numeric(18, 4) default 0,
    NFSI_P_ICMS_INTER numeric(18, 4) default 0,
    NFSI_P_ICMS_INTER_PART numeric(18, 4) default 0,
    NFSI_V_FCP_UF_DEST numeric(18, 4) default 0,
    NFSI_V_ICMS_UF_DEST numeric(18, 4) default 0,
    NFSI_V_ICMS_UF_REMET numeric(18, 4) default 0,
    NFSI_PESOLIQUIDO numeric(18, 4) default 0,
    NFSI_PESOBRUTO numeric(18, 4) default 0,
    NFSI_IPI_BASE numeric(18, 4) default 0,
    NFSI_PIS_BASE numeric(18, 4) default 0,
    NFSI_COFINS_BASE numeric(18, 4) default 0,
    NFSI_GAS_PGLP double precision,
    NFSI_GAS_PGNN double precision,
    NFSI_GAS_PGNI double precision,
    NFSI_GAS_VPART double precision,
    NFSI_TRIB_GTIN varchar(14),
    NFSI_TRIB_UNID varchar(6),
    NFSI_TRIB_QT numeric(18, 4) default 0,
    NFSI_TRIB_VLUNITARIO numeric(18, 4) default 0,
    NFSI_VBCSTRET numeric(18, 4) default 0,
    NFSI_VICMSSTRET numeric(18, 4) default 0,
    NFSI_VBCSTDEST numeric(18, 4) default 0,
    NFSI_VICMSSTDEST numeric(18, 4) default 0,
    NFSI_PST numeric(18, 4) default 0,
    NFSI_VICMSSUBSTITUTO numeric(18, 4) default 0,
    NFSI_IPI_VDEVOL numeric(18, 4) default 0,
    NFSI_IPI_PDEVOL numeric(18, 4) default 0,
    NFSI_ARMA_TIPO char(1),
    NFSI_ARMA_SERIE varchar(15),
    NFSI_ARMA_CANO varchar(15),
    NFSI_ARMA_DESCR varchar(256),
    NFSI_CBENEF varchar(10),
    NFSI_VICMSDESON numeric(18, 4) default 0,
    NFSI_MOTDESICMS varchar(2),
    CCLASSTRIB varchar(6),
    VL_BC_IBSCBS numeric(18, 4),
    ALIQ_IBSUF numeric(18, 4),
    VL_IBSUF numeric(18, 4),
    ALIQ_IBSMUN numeric(18, 4),
    VL_IBSMUN numeric(18, 4),
    ALIQ_CBS numeric(18, 4),
    VL_CBS numeric(18, 4),
    RTC_MONO_IBS_RET numeric(18, 4),
    RTC_MONO_CBS_RET numeric(18, 4),
    /* The rest of the IBS/CBS snapshot stored with the line (P_RED_IBSUF null: none stored). */
    P_RED_IBSUF numeric(18, 4),
    P_RED_IBSMUN numeric(18, 4),
    P_RED_CBS numeric(18, 4),
    P_DIF_IBSUF numeric(18, 4),
    P_DIF_IBSMUN numeric(18, 4),
    P_DIF_CBS numeric(18, 4),
    P_ALIQEFET_IBSUF numeric(18, 4),
    P_ALIQEFET_IBSMUN numeric(18, 4),
    P_ALIQEFET_CBS numeric(18, 4),
    VL_DIF_IBSUF numeric(18, 4),
    P_DEVTRIB_IBSUF numeric(18, 4),
    VL_DEVTRIB_IBSUF numeric(18, 4),
    VL_DIF_IBSMUN numeric(18, 4),
    P_DEVTRIB_IBSMUN numeric(18, 4),
    VL_DEVTRIB_IBSMUN numeric(18, 4),
    VL_DIF_CBS numeric(18, 4),
    P_DEVTRIB_CBS numeric(18, 4),
    VL_DEVTRIB_CBS numeric(18, 4),
    CCREDPRES varchar(8),
    P_CREDPRES_IBS numeric(18, 4),
    VL_CREDPRES_IBS numeric(18, 4),
    P_CREDPRES_CBS numeric(18, 4),
    VL_CREDPRES_CBS numeric(18, 4),
    CST_IS varchar(3),
    CCLASSTRIB_IS varchar(6),
    VL_BC_IS numeric(18, 4),
    ALIQ_IS numeric(18, 4),
    VL_IS numeric(18, 4),
    constraint PK_TBNFSAIDAITEM primary key (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM),
    constraint FK_TBNFSAIDAITEM_NOTA foreign key (NFSI_IDNFSAIDA, NFSI_SERIE)
        references TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE) on delete cascade
);

create index IDX_TBNFSAIDAITEM_PRODUTO on TBNFSAIDAITEM (NFSI_IDPRODUTO);

/* The events of a note: TIPO "ENV" send, "CONS" consultation, "CANC" cancellation, "CCE"
   correction letter. */
create table TB_NFELETRONICA_EVENTO (
    ID_EVENTO integer generated by default as identity,
    ID_NFSAIDA integer not null,
    SERIE integer not null,
    SEQUENCIA integer,
    DTHR_EVENTO timestamp,
    OBSERVACAO varchar(1000),
    DTHR_PROTOCOLO timestamp,
    STATUS integer,
    MOTIVO varchar(255),
    NUMERO_PROTOCOLO varchar(20),
    XML blob sub_type binary,
    TIPO varchar(4),
    DESCRICAO varchar(100),
    LOTE bigint,
    constraint PK_TB_NFELETRONICA_EVENTO primary key (ID_EVENTO),
    constraint FK_TB_NFELETRONICA_EVENTO_NOTA foreign key (ID_NFSAIDA, SERIE)
        references TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE) on delete cascade
);

/* The monophasic ICMS of each fuel by its ANP product code, read when an NF-e is filled. */
create table TB_COMBUSTIVEIS_MONOFASICA (
    CPRODANP integer not null,
    DESCRICAO varchar(100),
    PBIO integer,
    ORIGCOMB integer,
    UTRIB varchar(6),
    ADREMICMS numeric(15, 4) default 0,
    constraint PK_TB_COMBUSTIVEIS_MONOFASICA primary key (CPRODANP)
);

/* The NF-e configuration: one row, ID_NFELETRONICACFG = 1. */
create table TB_NFELETRONICA_CFG (
    ID_NFELETRONICACFG integer not null,
    EMAIL varchar(100),
    DANFE_ORIENTACAO char(1) default 'R',
    CERTIFICADO_NUMERO varchar(100),
    CERTIFICADO_SENHA varchar(500),
    WS_TIPO_AMBIENTE char(1) default 'P',
    WS_UF_DESTINO varchar(2),
    WS_PROXY_HOST varchar(100),
    WS_PROXY_PORTA varchar(10),
    WS_PROXY_USUARIO varchar(100),
    WS_PROXY_SENHA varchar(500),
    SMTP_SERVIDOR varchar(100),
    SMTP_PORTA varchar(10),
    SMTP_USUARIO varchar(100),
    SMTP_SENHA varchar(500),
    SMTP_SENHA_SEGURA char(1) default 'N',
    TIMEZONE_MODO smallint default 0,
    TIMEZONE_MANUAL varchar(6),
    DFE_ULTIMO_NSU bigint default 0,
    DFE_DTHR_ULTIMA timestamp,
    constraint PK_TB_NFELETRONICA_CFG primary key (ID_NFELETRONICACFG)
);

/* The details of a note, each deleted with it. */
/* The instalments of the note's receivable. */
create table TBNFSAIDADUPLICATA (
    SERIE integer not null,
    ID_NFSAIDA integer not null,
    NUMERO_DOCUMENTO varchar(20) not null,
    DT_VENCIMENTO date,
    VALOR numeric(18, 4) default 0,
    constraint PK_TBNFSAIDADUPLICATA primary key (SERIE, ID_NFSAIDA, NUMERO_DOCUMENTO),
    constraint FK_TBNFSAIDADUPLICATA_NOTA foreign key (ID_NFSAIDA, SERIE)
        references TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE) on delete cascade
);

/* Card instalments. */
create table TBNFSAIDACARTAO (
    SERIE integer not null,
    ID_NFSAIDA integer not null,
    CTC_PARCNUMERO integer not null,
    CTC_AUTORIZACAO varchar(20),
    CTC_DTVENCIMENTO date,
    CTC_IDCARTAO integer,
    CTC_NSU varchar(20),
    CTC_VALOR numeric(18, 4) default 0,
    constraint PK_TBNFSAIDACARTAO primary key (SERIE, ID_NFSAIDA, CTC_PARCNUMERO),
    constraint FK_TBNFSAIDACARTAO_NOTA foreign key (ID_NFSAIDA, SERIE)
        references TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE) on delete cascade
);

/* Received cheques. */
create table TBNFSAIDACHEQUE (
    SERIE integer not null,
    ID_NFSAIDA integer not null,
    CHR_AGENCIA varchar(10) not null,
    CHR_CONTA varchar(15) not null,
    CHR_IDBANCO integer not null,
    CHR_NUMCHEQUE varchar(15) not null,
    CHR_DTVENCIMENTO date,
    CHR_OBSERVACAO varchar(200),
    CHR_VALOR numeric(18, 4) default 0,
    constraint PK_TBNFSAIDACHEQUE primary key (SERIE, ID_NFSAIDA, CHR_AGENCIA, CHR_CONTA, CHR_IDBANCO, CHR_NUMCHEQUE),
    constraint FK_TBNFSAIDACHEQUE_NOTA foreign key (ID_NFSAIDA, SERIE)
        references TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE) on delete cascade
);

/* The amount paid with each form of payment. */
create table TBNFSAIDAPAGAMENTO (
    SERIE integer not null,
    ID_NF integer not null,
    ID_FORMA_PAGAMENTO integer not null,
    VALOR numeric(18, 4) default 0,
    constraint PK_TBNFSAIDAPAGAMENTO primary key (SERIE, ID_NF, ID_FORMA_PAGAMENTO),
    constraint FK_TBNFSAIDAPAGAMENTO_NOTA foreign key (ID_NF, SERIE)
        references TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE) on delete cascade
);

/* Point-of-sale coupons whose items the note carries. */
create table TBNFSAIDA_CUPOM (
    SERIE integer not null,
    ID_NFSAIDA integer not null,
    ECF integer not null,
    COO integer not null,
    constraint PK_TBNFSAIDA_CUPOM primary key (SERIE, ID_NFSAIDA, ECF, COO),
    constraint FK_TBNFSAIDA_CUPOM_NOTA foreign key (ID_NFSAIDA, SERIE)
        references TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE) on delete cascade
);

/* NF-e and NFC-e referenced by key. */
create table TBNFSAIDA_NFEREFERENCIADA (
    SERIE integer not null,
    ID_NFSAIDA integer not null,
    CHAVE varchar(44) not null,
    SITUACAO varchar(2),
    FINALIDADE varchar(2),
    constraint PK_TBNFSAIDA_NFEREFERENCIADA primary key (SERIE, ID_NFSAIDA, CHAVE),
    constraint FK_TBNFSAIDA_NFEREFERENCIA_NOTA foreign key (ID_NFSAIDA, SERIE)
        references TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE) on delete cascade
);

/* Paper notes of model 1 referenced by hand. */
create table TBNFSAIDA_NFEREFERENCIADA_M (
    NFS_SERIE integer not null,
    NFS_IDNFSAIDA integer not null,
    SERIE integer not null,
    NUMERO integer not null,
    DT_EMISSAO date,
    UF varchar(2),
    CNPJ varchar(18),
    constraint PK_TBNFSAIDA_NFEREFERENCIADA_M primary key (NFS_SERIE, NFS_IDNFSAIDA, SERIE, NUMERO),
    constraint FK_TBNFSAIDA_NFEREF_M_NOTA foreign key (NFS_IDNFSAIDA, NFS_SERIE)
        references TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE) on delete cascade
);

/* CPF or CNPJ allowed to download the XML. */
create table TBNFSAIDA_CPFCNPJ_AUTORIZADOS (
    SERIE integer not null,
    ID_NFSAIDA integer not null,
    CPF_CNPJ varchar(14) not null,
    constraint PK_TBNFSAIDA_CPFCNPJ_AUTORIZADO primary key (SERIE, ID_NFSAIDA, CPF_CNPJ),
    constraint FK_TBNFSAIDA_CPFCNPJ_AUTOR_NOTA foreign key (ID_NFSAIDA, SERIE)
        references TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE) on delete cascade
);

/* Additions of the import declaration. */
create table TBNFSAIDA_DI_ADICOES (
    NF_SERIE integer not null,
    NF_ID integer not null,
    NUMERO_ADICAO integer not null,
    SEQUENCIAL integer not null,
    CODIGO_FABRICANTE varchar(60),
    NUMERO_ITEM_PEDIDO integer,
    NUMERO_PEDIDO varchar(15),
    VL_DESCONTO numeric(18, 4) default 0,
    constraint PK_TBNFSAIDA_DI_ADICOES primary key (NF_SERIE, NF_ID, NUMERO_ADICAO, SEQUENCIAL),
    constraint FK_TBNFSAIDA_DI_ADICOES_NOTA foreign key (NF_ID, NF_SERIE)
        references TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE) on delete cascade
);

/* Quantity of each colour/size grade within a line. */
create table TBNFSAIDA_GRADE (
    SERIE_NF integer not null,
    ID_NF integer not null,
    ID_ITEM integer not null,
    ID_GRADE integer not null,
    QUANTIDADE numeric(18, 4) default 0,
    constraint PK_TBNFSAIDA_GRADE primary key (SERIE_NF, ID_NF, ID_ITEM, ID_GRADE),
    constraint FK_TBNFSAIDA_GRADE_NOTA foreign key (ID_NF, SERIE_NF)
        references TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE) on delete cascade
);

create index IDX_TBNFSAIDA_NFEREF_CHAVE on TBNFSAIDA_NFEREFERENCIADA (CHAVE);

/* Firearm serials in stock: registered by the closing of the purchase entry that brought
   them in (NFEI_IDNFENTRADA); NFS_IDNFSAIDA names the outgoing note that sold one (null or 0
   while in stock). Definition only; the outgoing notes complete it. */
create table TBPRODUTO_NUMSERIE_ARMA (
    NFEI_IDNFENTRADA integer not null,
    NFEI_IDNFENTRADAITEM integer not null,
    NSERIE varchar(60) not null,
    ID_PRODUTO integer,
    TPARMA varchar(20),
    CANO varchar(20),
    DESCRICAO varchar(100),
    NFS_IDNFSAIDA integer,
    NFS_SERIE integer,
    constraint PK_TBPRODUTO_NUMSERIE_ARMA primary key (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM,
        NSERIE)
);

create index IDX_TBPRODUTO_NUMSERIE_ARMA_SER on TBPRODUTO_NUMSERIE_ARMA (NSERIE);

/* Number ranges refused by the tax authority (inutilised) per model, year and series: the
   numbering of outgoing notes skips them. */
create table TB_NFELETRONICA_INUTILIZACAO (
    ID integer generated by default as identity,
    MODELO integer default 55 not null,
    ANO integer not null,
    SERIE integer not null,
    NUMERO_INICIAL integer not null,
    NUMERO_FINAL integer not null,
    PROTOCOLO varchar(20),
    DT_RECEBIMENTO timestamp,
    JUSTIFICATIVA blob sub_type text,
    constraint PK_NFE_INUTILIZACAO primary key (ID),
    constraint CK_NFE_INUTILIZACAO check (NUMERO_FINAL >= NUMERO_INICIAL)
);

create index IDX_NFE_INUTILIZACAO on TB_NFELETRONICA_INUTILIZACAO
    (MODELO, ANO, SERIE, NUMERO_INICIAL, NUMERO_FINAL);
