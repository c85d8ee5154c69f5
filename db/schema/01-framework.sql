/* Application framework: the control row and the index maintenance run after upgrades. */

create table TBCONTROLE (
    VERSAO_BANCO integer not null,
    DTULTIMO_BKP date
);

set term ^ ;

/* Refreshes the selectivity of every user index; run after each schema update. */
create procedure PR_MANUTENCAO_INDICES
as
declare variable nome_indice varchar(63);
begin
    for select trim(rdb$index_name)
          from rdb$indices
         where coalesce(rdb$system_flag, 0) = 0
           and coalesce(rdb$index_inactive, 0) = 0
          into :nome_indice
    do
        execute statement 'set statistics index "' || replace(:nome_indice, '"', '""') || '"';
end^

set term ; ^
