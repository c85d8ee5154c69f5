/* efdcontrib: the tax columns of the coupon items its recalculation writes before a run
   (the situation, base percentage, base, rate and tax of ICMS, PIS and COFINS, the revenue
   nature and the account). This file runs after the coupon tables it extends. */

alter table TBCUPOMFISCALITEM
    add COD_CTA varchar(255),
    add ICMS_ORIGEM integer,
    add ICMS_CST varchar(3),
    add ICMS_PBC numeric(18, 4) default 0,
    add ICMS_VBC numeric(18, 4) default 0,
    add ICMS_VALIQ numeric(18, 4) default 0,
    add ICMS_VIMPOSTO numeric(18, 4) default 0,
    add PIS_CST varchar(2),
    add PIS_PBC numeric(18, 4) default 0,
    add PIS_VBC numeric(18, 4) default 0,
    add PIS_VALIQ numeric(18, 4) default 0,
    add PIS_VIMPOSTO numeric(18, 4) default 0,
    add PIS_NATUREZA varchar(3),
    add COFINS_CST varchar(2),
    add COFINS_PBC numeric(18, 4) default 0,
    add COFINS_VBC numeric(18, 4) default 0,
    add COFINS_VALIQ numeric(18, 4) default 0,
    add COFINS_VIMPOSTO numeric(18, 4) default 0,
    add COFINS_NATUREZA varchar(3);
