/* Reports and analytics: what the later reports read of the sales. Named to run after the
   files whose tables it reads. */

/* The sales as the management dashboard counts them, without a period: one row per item sold
   from the coupons not cancelled ('CP'), the finished sales not already counted through their
   coupon ('VD': their note, by the sale's columns or by the note's origin, refers to a valid
   coupon by access key or by an ECF and COO naming one coupon) and the independent sales notes
   ('NF': issued, normal, with a CFOP that counts as a sale, neither made from a finished sale
   nor referring to a valid coupon). The same sources and rules as the dashboard's sales base. */
create view VW_VENDA_GERAL (ORIGEM, SERIE, DOCUMENTO, EMISSAO, DATA_EMISSAO, CLIENTE, VENDEDOR,
    PRODUTO, QUANTIDADE, VL_TOTAL_ITEM, DESCONTO) as
select cast('CP' as varchar(2)), 0, cast(C.CUF_IDCPFISCAL as bigint), C.CUF_DTEMISSAO,
    cast(C.CUF_DTEMISSAO as date), C.CUF_IDCLIENTE, C.CUF_IDVENDEDOR, I.CFI_IDPRODUTO,
    I.CFI_QUANTIDADE, I.CFI_VLRTOTAL, coalesce(I.CFI_VLRDESCONTO, 0)
from TBCUPOMFISCAL C
inner join TBCUPOMFISCALITEM I on I.CFI_IDCPFISCAL = C.CUF_IDCPFISCAL
where C.CUF_CANCELADO = 'N' and I.CFI_CANCELADO = 'N'
union all
select cast('VD' as varchar(2)), 0, cast(V.VEN_IDVENDA as bigint), V.VEN_DATA,
    cast(V.VEN_DATA as date), V.VEN_IDCLIENTE, V.VEN_IDUSUARIO, I.VENI_IDPRODUTO,
    I.VENI_QUANTIDADE, I.VENI_VLRTOTAL, coalesce(I.VENI_VLRDESCONTO, 0)
from TBVENDA V
inner join TBVENDAITEM I on I.VENI_IDVENDA = V.VEN_IDVENDA
where V.VEN_SITUACAO = 'F' and I.VENI_CANCELADO = 'N'
  and not (exists (select 1 from TBNFSAIDA N_V1 where N_V1.NFS_IDNFSAIDA = V.VEN_IDNFSAIDA and N_V1.NFS_SERIE = V.VEN_IDNFSAIDASERIE and N_V1.NFS_MODULO_ORIGEM = 'VENDA' and
  (exists (select 1 from TBNFSAIDA_NFEREFERENCIADA R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.DFE_CHAVE = R_V1.CHAVE where R_V1.SERIE = N_V1.NFS_SERIE and R_V1.ID_NFSAIDA = N_V1.NFS_IDNFSAIDA and trim(R_V1.CHAVE) <> '' and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where trim(coalesce(N_V1.NFS_REF_CHAVE, '')) <> '' and C_V1.DFE_CHAVE = N_V1.NFS_REF_CHAVE and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBNFSAIDA_CUPOM R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.CUF_ECF = R_V1.ECF and C_V1.CUF_COOCUPOM = R_V1.COO where R_V1.SERIE = N_V1.NFS_SERIE and R_V1.ID_NFSAIDA = N_V1.NFS_IDNFSAIDA and R_V1.ECF > 0 and R_V1.COO > 0 and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = R_V1.ECF and D_V1.CUF_COOCUPOM = R_V1.COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where N_V1.NFS_REF_ECF > 0 and N_V1.NFS_REF_COO > 0 and C_V1.CUF_ECF = N_V1.NFS_REF_ECF and C_V1.CUF_COOCUPOM = N_V1.NFS_REF_COO and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = N_V1.NFS_REF_ECF and D_V1.CUF_COOCUPOM = N_V1.NFS_REF_COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))))
  or exists (select 1 from TBNFSAIDA N_V2 where N_V2.NFS_IDORIGEM = V.VEN_IDVENDA and N_V2.NFS_MODULO_ORIGEM = 'VENDA' and
  (exists (select 1 from TBNFSAIDA_NFEREFERENCIADA R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.DFE_CHAVE = R_V1.CHAVE where R_V1.SERIE = N_V2.NFS_SERIE and R_V1.ID_NFSAIDA = N_V2.NFS_IDNFSAIDA and trim(R_V1.CHAVE) <> '' and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where trim(coalesce(N_V2.NFS_REF_CHAVE, '')) <> '' and C_V1.DFE_CHAVE = N_V2.NFS_REF_CHAVE and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBNFSAIDA_CUPOM R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.CUF_ECF = R_V1.ECF and C_V1.CUF_COOCUPOM = R_V1.COO where R_V1.SERIE = N_V2.NFS_SERIE and R_V1.ID_NFSAIDA = N_V2.NFS_IDNFSAIDA and R_V1.ECF > 0 and R_V1.COO > 0 and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = R_V1.ECF and D_V1.CUF_COOCUPOM = R_V1.COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where N_V2.NFS_REF_ECF > 0 and N_V2.NFS_REF_COO > 0 and C_V1.CUF_ECF = N_V2.NFS_REF_ECF and C_V1.CUF_COOCUPOM = N_V2.NFS_REF_COO and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = N_V2.NFS_REF_ECF and D_V1.CUF_COOCUPOM = N_V2.NFS_REF_COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N')))))
union all
select cast('NF' as varchar(2)), N.NFS_SERIE, cast(N.NFS_IDNFSAIDA as bigint),
    cast(N.NFS_DTEMISSAO as timestamp), cast(N.NFS_DTEMISSAO as date), N.NFS_IDCLIENTE,
    N.NFS_IDVENDEDOR, I.NFSI_IDPRODUTO, I.NFSI_QUANTIDADE, I.NFSI_VLRTOTAL,
    coalesce(I.NFSI_VLRDESCONTO, 0)
from TBNFSAIDA N
inner join TBNFSAIDAITEM I on I.NFSI_SERIE = N.NFS_SERIE and I.NFSI_IDNFSAIDA = N.NFS_IDNFSAIDA
inner join TBCFOP F on F.CFOP_IDCFOP = I.NFSI_IDCFOP and F.CFOP_CONSIDERA_VENDA = 'S'
where N.NFS_TIPO = 'S' and N.NFS_SITUACAO = 'E' and N.NFS_FINALIDADE = 'N'
  and not (exists (select 1 from TBVENDA V_V1 where V_V1.VEN_IDNFSAIDA = N.NFS_IDNFSAIDA
      and V_V1.VEN_IDNFSAIDASERIE = N.NFS_SERIE and V_V1.VEN_SITUACAO = 'F' and exists (select 1
      from TBVENDAITEM W_V1 where W_V1.VENI_IDVENDA = V_V1.VEN_IDVENDA and W_V1.VENI_CANCELADO = 'N'))
    or exists (select 1 from TBVENDA V_V1 where N.NFS_MODULO_ORIGEM = 'VENDA'
      and V_V1.VEN_IDVENDA = N.NFS_IDORIGEM and V_V1.VEN_SITUACAO = 'F' and exists (select 1
      from TBVENDAITEM W_V1 where W_V1.VENI_IDVENDA = V_V1.VEN_IDVENDA and W_V1.VENI_CANCELADO = 'N')))
  and not (exists (select 1 from TBNFSAIDA_NFEREFERENCIADA R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.DFE_CHAVE = R_V1.CHAVE where R_V1.SERIE = N.NFS_SERIE and R_V1.ID_NFSAIDA = N.NFS_IDNFSAIDA and trim(R_V1.CHAVE) <> '' and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where trim(coalesce(N.NFS_REF_CHAVE, '')) <> '' and C_V1.DFE_CHAVE = N.NFS_REF_CHAVE and C_V1.CUF_CANCELADO = 'N' and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBNFSAIDA_CUPOM R_V1 inner join TBCUPOMFISCAL C_V1 on C_V1.CUF_ECF = R_V1.ECF and C_V1.CUF_COOCUPOM = R_V1.COO where R_V1.SERIE = N.NFS_SERIE and R_V1.ID_NFSAIDA = N.NFS_IDNFSAIDA and R_V1.ECF > 0 and R_V1.COO > 0 and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = R_V1.ECF and D_V1.CUF_COOCUPOM = R_V1.COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N'))
  or exists (select 1 from TBCUPOMFISCAL C_V1 where N.NFS_REF_ECF > 0 and N.NFS_REF_COO > 0 and C_V1.CUF_ECF = N.NFS_REF_ECF and C_V1.CUF_COOCUPOM = N.NFS_REF_COO and C_V1.CUF_CANCELADO = 'N' and (select count(*) from TBCUPOMFISCAL D_V1 where D_V1.CUF_ECF = N.NFS_REF_ECF and D_V1.CUF_COOCUPOM = N.NFS_REF_COO) = 1 and exists (select 1 from TBCUPOMFISCALITEM I_V1 where I_V1.CFI_IDCPFISCAL = C_V1.CUF_IDCPFISCAL and I_V1.CFI_CANCELADO = 'N')));

/* The management dashboard's working rows of one page read, gone with its transaction (the
   read's snapshot is read-only and rolled back; these tables are written all the same): each
   active or sold product's last sale in the history with its period's quantity and value, each
   identified customer's documents of the history and each customer's figures, so that the
   page's statements read the history once. */
create global temporary table TMP_CENTRAL_PRODUTO (
    PRODUTO integer,
    ULTIMA date,
    QUANTIDADE numeric(18, 4),
    VALOR numeric(18, 4)
) on commit delete rows;

create global temporary table TMP_CENTRAL_DOCUMENTO (
    CLIENTE integer not null,
    ORIGEM varchar(2) character set none not null,
    SERIE integer not null,
    DOCUMENTO bigint not null,
    EMISSAO timestamp,
    VALOR numeric(18, 4)
) on commit delete rows;

create global temporary table TMP_CENTRAL_CLIENTE (
    CLIENTE integer not null,
    PRIMEIRA date,
    ULTIMA date,
    VALOR numeric(18, 4),
    DIAS_COMPRA bigint,
    VALOR_ULTIMA numeric(18, 4)
) on commit delete rows;

/* ---- The analysis centre: saved views and panels, their revisions, sharing and each user's
   preference. The texts are UTF8 (the centre's connections use that character set), so any
   name the editor accepts is kept. ---- */

create generator GEN_CA_VISAO;

create table TB_CA_VISAO (
    ID bigint not null,
    EMPRESA integer not null,
    PROPRIETARIO integer not null,
    NOME varchar(90) character set UTF8 not null,
    DESCRICAO varchar(1000) character set UTF8,
    PASTA varchar(60) character set UTF8,
    TIPO char(1) character set none not null,
    REVISAO integer not null,
    ARQUIVADA char(1) character set none default 'N' not null,
    ALTERADA_EM timestamp default current_timestamp not null,
    constraint PK_TB_CA_VISAO primary key (ID),
    constraint CK_TB_CA_VISAO_TIPO check (TIPO in ('V', 'P')),
    constraint CK_TB_CA_VISAO_ARQUIVADA check (ARQUIVADA in ('S', 'N'))
);

create index IDX_TB_CA_VISAO_EMPRESA on TB_CA_VISAO (EMPRESA, ARQUIVADA);

/* One row per saved revision, never changed: OPERACAO identifies the save that wrote it. */
create table TB_CA_REVISAO (
    VISAO bigint not null,
    REVISAO integer not null,
    AUTOR integer not null,
    OPERACAO char(38) character set none not null,
    NOME varchar(90) character set UTF8 not null,
    DESCRICAO varchar(1000) character set UTF8,
    PASTA varchar(60) character set UTF8,
    FORMATO integer not null,
    CATALOGO integer not null,
    DEFINICAO blob sub_type text character set UTF8 not null,
    CRIADA_EM timestamp default current_timestamp not null,
    constraint PK_TB_CA_REVISAO primary key (VISAO, REVISAO),
    constraint FK_TB_CA_REVISAO_VISAO foreign key (VISAO) references TB_CA_VISAO (ID)
);

create index IDX_TB_CA_REVISAO_OPERACAO on TB_CA_REVISAO (OPERACAO, AUTOR);

create table TB_CA_ACESSO (
    VISAO bigint not null,
    USUARIO integer not null,
    PAPEL char(1) character set none not null,
    constraint PK_TB_CA_ACESSO primary key (VISAO, USUARIO),
    constraint FK_TB_CA_ACESSO_VISAO foreign key (VISAO) references TB_CA_VISAO (ID),
    constraint CK_TB_CA_ACESSO_PAPEL check (PAPEL in ('C', 'E'))
);

create table TB_CA_PREFERENCIA (
    VISAO bigint not null,
    USUARIO integer not null,
    FAVORITA char(1) character set none default 'N' not null,
    LAYOUT blob sub_type text character set UTF8,
    constraint PK_TB_CA_PREFERENCIA primary key (VISAO, USUARIO),
    constraint FK_TB_CA_PREFERENCIA_VISAO foreign key (VISAO) references TB_CA_VISAO (ID),
    constraint CK_TB_CA_PREFERENCIA_FAVORITA check (FAVORITA in ('S', 'N'))
);

create exception EX_CA_REVISAO_IMUTAVEL 'As revisoes de uma visao nao podem ser alteradas.';

set term ^ ;

create trigger TB_CA_REVISAO_BUD for TB_CA_REVISAO active before update or delete position 0
as
begin
    exception EX_CA_REVISAO_IMUTAVEL;
end^

set term ; ^
